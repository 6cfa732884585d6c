#include "frontend/cheat_search.hxx"

#include "port/CoreBridge.hxx"

namespace {

std::vector<uInt8> cheat_snapshot;

} // namespace

uInt8 cheat_scan_old = 3;
uInt8 cheat_scan_new = 3;
int cheat_match_count = 0;
std::vector<uInt16> cheat_matches;

bool cheat_has_snapshot()
{
  return !cheat_snapshot.empty();
}

void cheat_take_snapshot()
{
  cheat_snapshot.resize(core_address_space_size());
  for (std::size_t address = 0; address < cheat_snapshot.size(); ++address)
    core_peek(address, &cheat_snapshot[address]);
}

void cheat_search()
{
  cheat_match_count = 0;
  cheat_matches.clear();
  for (std::size_t address = 0; address < cheat_snapshot.size(); ++address) {
    uInt8 now;
    if (cheat_snapshot[address] != cheat_scan_old || !core_peek(address, &now) ||
        now != cheat_scan_new)
      continue;
    if (++cheat_match_count <= max_kept_matches)
      cheat_matches.push_back(address);
  }
}

#include "frontend/cheat_search.hxx"

#include <array>

#include "port/CoreBridge.hxx"

namespace {

// The console's 128 bytes of RAM, where games keep their numbers. Each byte shows at eight
// addresses; this is the one games use. The cartridge's ROM and the chips' registers are left
// out: a cheat there would poke a register or switch banks on every frame.
constexpr uInt16 ram_first = 0x80;
constexpr int ram_size = 0x80;

std::array<uInt8, ram_size> cheat_snapshot;
bool snapshot_taken = false;

bool matches(int offset)
{
  uInt8 now;
  return cheat_snapshot[offset] == cheat_scan_old && core_peek(ram_first + offset, &now) &&
         now == cheat_scan_new;
}

} // namespace

uInt8 cheat_scan_old = 3;
uInt8 cheat_scan_new = 3;
int cheat_match_count = 0;
std::vector<uInt16> cheat_matches;

bool cheat_has_snapshot()
{
  return snapshot_taken;
}

void cheat_take_snapshot()
{
  for (int offset = 0; offset < ram_size; ++offset)
    core_peek(ram_first + offset, &cheat_snapshot[offset]);
  snapshot_taken = true;
}

void cheat_search()
{
  cheat_match_count = 0;
  cheat_matches.clear();
  for (int offset = 0; snapshot_taken && offset < ram_size; ++offset) {
    if (matches(offset) && ++cheat_match_count <= max_kept_matches)
      cheat_matches.push_back(ram_first + offset);
  }
}

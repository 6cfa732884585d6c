/*
 * Keeps cheats in frontend.cheats, pokes the enabled ones into the core, and moves them to and
 * from a text file with one cheat per line. Reading clears the array and fills it from the front,
 * while saving skips empty entries. Gaps therefore close on the way: cheats in places 0 and 3 come
 * back in 0 and 1.
 */
#include "frontend/cheats.hxx"

#include <algorithm>

#include "common/DraftFile.hxx"
#include "frontend/files.hxx"
#include "frontend/text_helpers.hxx"
#include "port/CoreBridge.hxx"

namespace {

// Takes the text up to the next comma off the line, and reads the number it begins with.
bool take_field(std::string& line, int base, unsigned long long& number)
{
  const std::size_t comma = line.find(',');
  char* end = nullptr;
  number = std::strtoull(line.c_str(), &end, base);
  if (comma == std::string::npos || end == line.c_str())
    return false;
  line.erase(0, comma + 1);
  return true;
}

// "STATUS,ADDRESS,VALUE,COMMENT"; any other line, a comment among them, gives an empty cheat.
cheat_entry parse_cheat(std::string line)
{
  unsigned long long status, address, value;
  // From "1,80,ff,lives,all" come 1, 0x80 and 0xff; the rest, later commas included, is the
  // comment.
  if (take_field(line, 10, status) && take_field(line, 16, address) && take_field(line, 16, value))
    return cheat_make(status, address, value, line);
  return {};
}

} // namespace

cheat_entry cheat_make(uInt8 status, uInt16 address, uInt8 value, const std::string& comment)
{
  cheat_entry cheat = {status, address, value};
  text_store(cheat.comment, comment);
  return cheat;
}

void cheats_apply()
{
  for (const cheat_entry& cheat : frontend.cheats) {
    if (cheat.status == cheat_enabled)
      core_poke(cheat.address, cheat.value);
  }
}

void cheats_clear()
{
  std::fill_n(frontend.cheats, cheat_count, cheat_entry{});
}

int cheats_read(const char* path)
{
  cheats_clear();
  const file_handle file = file_open(path);
  std::string line;
  // count moves on only for a line that gave a cheat, and reading stops once the array is full.
  for (int count = 0; file && count < cheat_count && read_line(file.get(), line);) {
    if (const cheat_entry cheat = parse_cheat(line); cheat.status != cheat_empty)
      frontend.cheats[count++] = cheat;
  }
  return 0;
}

int cheats_read_file(const char* path)
{
  return cheats_read(path);
}

int cheats_load()
{
  return cheats_read(game_file_path("cht").c_str());
}

int cheats_save()
{
  std::string text;
  for (const cheat_entry& cheat : frontend.cheats) {
    if (cheat.status == cheat_empty)
      continue;
    char line[64];
    // The bases must match those in parse_cheat(): status decimal, address and value hexadecimal.
    std::snprintf(line, sizeof line, "%d,%x,%x,%s\n", cheat.status, cheat.address, cheat.value,
                  cheat.comment);
    text += line;
  }
  return replaceFile(game_file_path("cht"), text) ? 0 : 1;
}

/*
 * Fills browser_entries with a folder's sorted contents and searches them by first letter.
 * Scanning filters by type and stops at a limit; sorting comes afterwards, and ".." is put in
 * front last. The letter search remembers its last match between calls, so a caller that has
 * changed the list must start a new search.
 */
#include "frontend/folder_listing.hxx"

#include <algorithm>

#include "frontend/file_types.hxx"
#include "frontend/files.hxx"
#include "frontend/text_helpers.hxx"

namespace {

char last_letter = 0;
int last_match = -1;

bool is_shift_jis_lead(uInt8 byte)
{
  // In Shift JIS the bytes 0xA1 to 0xDF between the two ranges are single characters, with no
  // second byte to skip.
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xEF);
}

// In capitals, but for the second bytes of Japanese characters, which only look like letters.
std::string sort_key(std::string name)
{
  for (std::size_t i = 0; i < name.size(); i += is_shift_jis_lead(name[i]) ? 2 : 1)
    name[i] = upper_case(name[i]);
  return name;
}

bool is_wanted(const std::string& file, int wanted_type)
{
  const int type = file_type_of(file.c_str());
  // FILE_TYPE_NONE matches no file, which is how list_subfolders gets folders alone.
  return type != FILE_TYPE_NONE &&
         (type == wanted_type || (type == FILE_TYPE_ZIP && wanted_type == FILE_TYPE_ROM));
}

std::vector<browser_entry> sorted_entries(const char* path, int wanted_type, std::size_t max)
{
  std::vector<browser_entry> entries;
  scan_folder(path, [&](const std::string& name, bool is_folder) {
    // The limit applies before sorting, so an overfull folder shows the entries that were scanned
    // first.
    if (entries.size() == max)
      return false;
    if (is_folder || is_wanted(name, wanted_type))
      entries.push_back({is_folder ? name + "/" : name, is_folder});
    return true;
  });
  browser_sort(entries.data(), 0, int(entries.size()) - 1);
  return entries;
}

bool begins_with(int index, char letter)
{
  return upper_case(browser_entries[index].name[0]) == letter;
}

int first_beginning_with(char letter)
{
  for (int index = 0; index < browser_count(); ++index) {
    if (begins_with(index, letter))
      return index;
  }
  return -1;
}

} // namespace

std::vector<browser_entry> browser_entries;
int requester_type = FILE_TYPE_ROM;

void browser_read_folder(const char* path)
{
  const bool has_parent = path != std::string("./");
  // Leaves room for "..": with a parent, 2047 other entries at most.
  browser_entries = sorted_entries(path, requester_type, max_listed_entries - has_parent);
  if (has_parent)
    browser_entries.insert(browser_entries.begin(), {"..", true});
}

int list_subfolders(const char* path, int max, std::vector<std::string>& names)
{
  names.clear();
  for (const auto& entry : sorted_entries(path, FILE_TYPE_NONE, std::min(max, max_listed_entries)))
    names.push_back(entry.name);
  return names.size();
}

int browser_compare(const browser_entry* a, const browser_entry* b)
{
  if (a->is_folder != b->is_folder)
    return a->is_folder ? -1 : 1;

  // Bytes are signed here, so accented and Japanese names come before the others.
  const std::string key_a = sort_key(a->name);
  const std::string key_b = sort_key(b->name);
  std::size_t i = 0;
  // The end of key_a stops the loop, and a shorter key_b differs there by its '\0'. Names that
  // differ just in letter case compare as 0.
  while (key_a[i] != '\0' && key_a[i] == key_b[i])
    ++i;
  return Int8(key_a[i]) - Int8(key_b[i]);
}

void browser_sort(browser_entry* items, int lo, int hi)
{
  // An empty list arrives as 0 and -1 and is left alone.
  if (lo < hi)
    std::sort(items + lo, items + hi + 1,
              [](const auto& a, const auto& b) { return browser_compare(&a, &b) < 0; });
}

int browser_find_letter(int ch, int continue_search)
{
  const char letter = upper_case(char(ch));
  const bool continues = continue_search && last_match != -1 && letter == last_letter;
  const int next = last_match + 1;

  // A repeated letter tries only the next entry and otherwise returns to the first match. Past the
  // end of the list it answers -1, and the search after that starts over: with matches at 4 and 5
  // of 6 entries, the answers are 4, 5, -1, 4.
  if (continues && next >= browser_count())
    last_match = -1;
  else if (continues && begins_with(next, letter))
    last_match = next;
  else
    last_match = first_beginning_with(letter);
  last_letter = letter;
  return last_match;
}

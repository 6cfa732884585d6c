#pragma once

// The sorted contents of a folder, as the file browser shows them.

#include <string>
#include <vector>

constexpr int max_listed_entries = 2048;

struct browser_entry
{
  std::string name; // a folder's ends in '/', except ".."
  bool is_folder;
};

extern std::vector<browser_entry> browser_entries;
extern int requester_type; // the file_type that is listed

inline int browser_count()
{
  return browser_entries.size();
}

// Lists "..", unless the path is "./", then the folders, then the files of requester_type.
void browser_read_folder(const char* path);

// Answers how many; each name ends in '/'.
int list_subfolders(const char* path, int max, std::vector<std::string>& names);

// Folders first, then by name in any letter case. Negative when a comes first.
int browser_compare(const browser_entry* a, const browser_entry* b);

// Both ends are included.
void browser_sort(browser_entry* items, int lo, int hi);

// The first entry that begins with the letter or, when the search continues with the same letter,
// the one after the last match. -1 when there is none.
int browser_find_letter(int ch, int continue_search);

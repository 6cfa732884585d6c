#pragma once

// The paths of the front end's files, and the reading that its text files share. Files are written
// with replaceFile() of common/DraftFile.hxx.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

constexpr std::size_t max_path_length = 255;

// A path that would be too long comes out empty, and every operation on an empty path fails. Cut
// short, it could name another file.
std::string checked_path(std::string path);
std::string home_path(const std::string& name);

// The current game's file of one kind: "set" gives HOME/set/GAME.set.
std::string game_file_path(const std::string& kind);

std::string file_name_of(const std::string& path); // what follows the last '/'
std::string extension_of(const std::string& name); // from the last '.' on, or nothing
std::string without_extension(const std::string& name);

// Here a file is a regular file, or a link to one.
bool file_exists(const std::string& path);
bool file_delete(const std::string& path);

struct file_closer
{
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using file_handle = std::unique_ptr<std::FILE, file_closer>;

// For reading; null on failure.
file_handle file_open(const std::string& path);

// The next line, cut at its first line feed or carriage return. What lies beyond 511 characters
// comes as a line of its own. False at the end of the file.
bool read_line(std::FILE* file, std::string& line);

// A line of a .set, .kbd or .joy file: the key, '=', and the value in decimal.
struct file_key
{
  std::string name;
  int* value;
};

// Keys match in any letter case and values are stored unchecked; other lines are passed over.
void read_keys(std::FILE* file, const std::vector<file_key>& keys);

// 0, or 1 with the old file intact.
int write_keys(const std::string& path, const std::vector<file_key>& keys);

// Visits the folders and the files in a folder, except the hidden ones, until `visit` says false.
void scan_folder(const std::string& path,
                 const std::function<bool(const std::string& name, bool is_folder)>& visit);

/*
 * Builds and checks paths, reads and writes the key=value files and walks through folders.
 * Existence, deletion and opening share one test for a regular file, which follows links. An
 * over-long path turns empty early on, and the later operations then fail on it by themselves.
 */
#include "frontend/files.hxx"

#include <algorithm>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/DraftFile.hxx"
#include "frontend/front_state.hxx"
#include "frontend/text_helpers.hxx"

namespace {

// As atoi, but a number that does not fit gives the nearest that does.
int leading_number(const char* text)
{
  return std::clamp<long long>(std::strtoll(text, nullptr, 10), INT_MIN, INT_MAX);
}

// What the path leads to, as one of readdir's types.
int type_at(const std::string& path)
{
  struct stat status;
  return stat(path.c_str(), &status) == 0 ? IFTODT(status.st_mode) : int(DT_UNKNOWN);
}

} // namespace

std::string checked_path(std::string path)
{
  if (path.size() > max_path_length)
    path.clear();
  return path;
}

std::string home_path(const std::string& name)
{
  return checked_path(frontend.home_dir + ("/" + name));
}

std::string game_file_path(const std::string& kind)
{
  return home_path(kind + "/" + frontend.game_name + "." + kind);
}

std::string file_name_of(const std::string& path)
{
  // Without a '/', rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept.
  return path.substr(path.rfind('/') + 1);
}

std::string extension_of(const std::string& name)
{
  return name.substr(without_extension(name).size());
}

std::string without_extension(const std::string& name)
{
  return name.substr(0, name.rfind('.'));
}

bool file_exists(const std::string& path)
{
  return type_at(path) == DT_REG;
}

bool file_delete(const std::string& path)
{
  // For a link, the target is tested but the link itself is removed.
  return file_exists(path) && unlink(path.c_str()) == 0;
}

file_handle file_open(const std::string& path)
{
  // Testing first keeps fopen from waiting on a FIFO or opening a folder.
  return file_handle(file_exists(path) ? std::fopen(path.c_str(), "rb") : nullptr);
}

bool read_line(std::FILE* file, std::string& line)
{
  char buffer[512];
  if (!std::fgets(buffer, sizeof buffer, file))
    return false;
  line.assign(buffer, std::strcspn(buffer, "\r\n"));
  return true;
}

// The line is split at its first '=' and blanks are not trimmed from the key. When a key appears
// twice the later line wins, and a value without leading digits gives 0.
void read_keys(std::FILE* file, const std::vector<file_key>& keys)
{
  for (std::string line; read_line(file, line);) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos || line[0] == '#')
      continue;
    const std::string name = line.substr(0, equals);
    for (const file_key& key : keys) {
      if (equal_ignoring_case(name, key.name))
        *key.value = leading_number(line.c_str() + equals + 1);
    }
  }
}

int write_keys(const std::string& path, const std::vector<file_key>& keys)
{
  std::string text;
  for (const file_key& key : keys)
    text += key.name + "=" + std::to_string(*key.value) + "\n";
  return replaceFile(path, text) ? 0 : 1;
}

void scan_folder(const std::string& path,
                 const std::function<bool(const std::string& name, bool is_folder)>& visit)
{
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(path.c_str()), closedir);
  // A folder that does not open is visited as an empty one.
  while (const dirent* entry = folder ? readdir(folder.get()) : nullptr) {
    if (entry->d_name[0] == '.')
      continue;
    // Asking about each entry is slow on a card, so that is done only where readdir cannot tell.
    const bool must_ask = entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK;
    const int type = must_ask ? type_at(path + "/" + entry->d_name) : entry->d_type;
    // Devices, FIFOs and broken links are passed over.
    if ((type == DT_DIR || type == DT_REG) && !visit(entry->d_name, type == DT_DIR))
      return;
  }
}

/*
 * Reads and writes whole files as strings, and provides a scratch folder to keep them in.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/Assert.hxx"
#include "common/NonCopyable.hxx"

inline std::string readFile(const std::string& path)
{
  std::ostringstream bytes;
  // A file that cannot be opened gives an empty string, just as an empty file does.
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

inline void writeFile(const std::string& path, const std::string& bytes)
{
  std::ofstream(path, std::ios::binary) << bytes;
}

// A new, empty folder that is removed with its contents at the end of its scope.
class TempFolder : private NonCopyable
{
public:
  // mkdtemp() replaces the six X's in place, so myPath holds the real name from here on.
  TempFolder() { ALWAYS_ASSERT(mkdtemp(myPath.data())); }
  ~TempFolder() { std::filesystem::remove_all(myPath); }

  std::string path(const std::string& name) const { return myPath + "/" + name; }

  // Answers the file's path.
  std::string write(const std::string& name, const std::string& bytes) const
  {
    writeFile(path(name), bytes);
    return path(name);
  }

  std::ptrdiff_t fileCount() const
  {
    // Counts folders as well as files, but does not look inside them.
    return std::distance(std::filesystem::directory_iterator(myPath), {});
  }

private:
  std::string myPath = std::filesystem::temp_directory_path() / "velmar-XXXXXX";
};

#pragma once

#include <algorithm>
#include <istream>
#include <string>

// Reads the next line that says something from a settings or properties file, without its tabs.
// Empty lines and comments, which begin with ';', are passed over. False at the end of the stream.
inline bool readContentLine(std::istream& in, std::string& line)
{
  while (std::getline(in, line)) {
    line.erase(std::remove(line.begin(), line.end(), '\t'), line.end());
    if (!line.empty() && line.front() != ';')
      return true;
  }
  return false;
}

#pragma once

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/Types.hxx"

// The bytes of a cartridge.
using Image = std::vector<uInt8>;

constexpr uInt32 maxImageSize = 512 * 1024;

// A plain image file; what lies beyond the largest size is ignored.
inline std::optional<Image> readImage(const std::string& path)
{
  std::ifstream file(path, std::ios::binary);
  Image image(maxImageSize);
  file.read(reinterpret_cast<char*>(image.data()), image.size());
  if (!file.is_open() || file.bad())
    return std::nullopt;
  image.resize(file.gcount());
  return image;
}

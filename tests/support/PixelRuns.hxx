#pragma once

#include <cstdio>
#include <string>

#include "emucore/MediaSrc.hxx"

// The pixels of a frame's row that are not of the background colour, as "3-10:46 50:1E".
inline std::string pixelRuns(const MediaSource& source, int row, uInt8 background = 0)
{
  const int width = source.width();
  const uInt8* pixels = source.framePixels() + row * width;
  std::string text;
  for (int first = 0, last = 0; first < width; first = ++last) {
    while (last + 1 < width && pixels[last + 1] == pixels[first])
      ++last;
    if (pixels[first] == background)
      continue;
    char colour[8];
    std::snprintf(colour, sizeof colour, ":%02X", pixels[first]);
    text += (text.empty() ? "" : " ") + std::to_string(first) +
            (last > first ? "-" + std::to_string(last) : "") + colour;
  }
  return text;
}

/*
 * Assembles a PNG in memory from its signature, IHDR, PLTE when a palette is given, one IDAT and
 * an empty IEND, with chunk lengths and checksums computed from the contents.
 */
#pragma once

#include "tests/support/ZipArchive.hxx"

// Builds PNG files of any kind that hold one pixel, whatever size their header claims.

struct PngHeader
{
  char colourType;
  char bitDepth;
  bool interlaced = false;
  uInt32 width = 1;
  uInt32 height = 1;
};

inline std::string be32(uInt32 value)
{
  const std::string bytes = le32(value);
  return {bytes.rbegin(), bytes.rend()};
}

inline std::string pngChunk(const std::string& type, const std::string& data)
{
  const std::string body = type + data;
  // The length counts the data alone, while the CRC covers the type as well.
  return be32(data.size()) + body + be32(crc32(0, zlibBytes(body), body.size()));
}

inline std::string pngBytes(PngHeader header, const std::string& pixel,
                            const std::string& palette = "")
{
  const std::string kind = {header.bitDepth, header.colourType, 0, 0, header.interlaced};
  // The zero before the pixel is the row's filter type, none.
  return "\x89PNG\r\n\x1A\n" + pngChunk("IHDR", be32(header.width) + be32(header.height) + kind) +
         (palette.empty() ? "" : pngChunk("PLTE", palette)) +
         pngChunk("IDAT", compressed('\0' + pixel)) + pngChunk("IEND", "");
}

/*
 * Lays out a load as 8192 bytes of program space, padded with zeros, and a 256-byte header, and
 * appends it to an image.
 */
#pragma once

#include <numeric>

#include "harness/StandInMachine.hxx"

// One load of an AR image, with correct checksums.
struct SuperchargerLoad
{
  static constexpr int headerOffset = 8192;

  uInt8 number;
  uInt16 start;
  uInt8 configuration;
  uInt8 bank;
  uInt8 firstPage; // where in that bank the program goes
  Image program;

  void appendTo(Image& image) const
  {
    Image load = program;
    load.resize(headerOffset + 256);
    uInt8* header = &load[headerOffset];
    // Makes the bytes and their checksum add up to 0x55, modulo 256.
    const auto balance = [](const uInt8* bytes, int count, int sum) {
      return 0x55 - std::accumulate(bytes, bytes + count, sum);
    };

    header[0] = start & 0xFF;
    header[1] = start >> 8;
    header[2] = configuration;
    header[3] = (program.size() + 255) / 256;
    header[5] = number;
    // The sum spans header[4] itself, still 0 here, and header[5], which is therefore set first.
    header[4] = balance(header, 8, 0);
    for (int page = 0; page < header[3]; ++page) {
      header[0x10 + page] = (firstPage + page) << 2 | bank;
      header[0x40 + page] = balance(&load[page * 256], 256, header[0x10 + page]);
    }
    image.insert(image.end(), load.begin(), load.end());
  }
};

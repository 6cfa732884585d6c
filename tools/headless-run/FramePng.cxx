/*
 * Expands a frame of palette indices into packed RGB bytes in memory, then has libpng write them
 * in one call.
 */
#include "tools/headless-run/FramePng.hxx"

#include <cstdio>
#include <png.h>
#include <vector>

#include "emucore/MediaSrc.hxx"

bool writeFramePng(const MediaSource& source, const std::string& fileName)
{
  const uInt32* palette = source.palette();
  std::vector<uInt8> rgb;
  // i counts output pixels, so 0 and 1 both read source pixel 0.
  for (uInt32 i = 0; i < 2 * source.width() * source.height(); ++i) {
    for (int shift : {16, 8, 0})
      rgb.push_back(palette[source.framePixels()[i / 2]] >> shift);
  }

  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  image.width = 2 * source.width();
  image.height = source.height();
  image.format = PNG_FORMAT_RGB;

  std::FILE* file = std::fopen(fileName.c_str(), "wb");
  if (!file)
    return false;
  const bool written = png_image_write_to_stdio(&image, file, 0, rgb.data(), 0, nullptr);
  // fclose comes first so that the file is closed even after a failed write.
  return std::fclose(file) == 0 && written;
}

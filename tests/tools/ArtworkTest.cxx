/*
 * Checks the fonts and pictures as data, without drawing a screen. Picture decodes a PNG into RGB
 * bytes, and its part method returns the green values of a rectangle, row by row, for the tests to
 * hold against brightness limits or another sheet.
 */
#include <cstdlib>
#include <gmock/gmock.h>
#include <png.h>
#include <string>
#include <vector>

#include "frontend/fonts.hxx"
#include "frontend/vkeyboard_sheets.hxx"

namespace {

struct Picture
{
  explicit Picture(const std::string& name)
  {
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    // This fills in the file's own format, which has to be checked before the field is overwritten
    // with the wanted output format.
    EXPECT_TRUE(png_image_begin_read_from_file(&image, (ARTWORK_FOLDER + name).c_str())) << name;
    EXPECT_EQ(image.format, PNG_FORMAT_RGB) << name << " must be opaque true colour";
    width = image.width;
    height = image.height;
    image.format = PNG_FORMAT_RGB;
    rgb.resize(3 * width * height);
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << name;
  }

  // The green of each pixel, which stands for its brightness.
  std::vector<int> part(int x, int y, int w, int h) const
  {
    std::vector<int> pixels;
    // The 1 picks green out of the three bytes of a pixel, and at() throws when the index leaves
    // the picture's data.
    for (int i = 0; i < w * h; ++i)
      pixels.push_back(rgb.at(3 * ((y + i / w) * width + x + i % w) + 1));
    return pixels;
  }

  int width = 0, height = 0;
  std::vector<uInt8> rgb;
};

using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;

TEST(Fonts, RowsRunFromTheTopWithTheLeftmostPixelInTheHighestBit)
{
  const auto glyph = [](const uInt8* font, int height, int code) {
    return std::vector<int>(font + code * height, font + (code + 1) * height);
  };
  // 32 is 00100000 in binary, a stem in the third column; 62 is 00111110, the foot of the L.
  EXPECT_THAT(glyph(font_6x10, 10, 'L'), ElementsAre(0, 32, 32, 32, 32, 32, 32, 62, 0, 0));
  EXPECT_THAT(glyph(font_8x8, 8, 'L'), ElementsAre(0, 64, 64, 64, 64, 64, 120, 0));
  EXPECT_THAT(glyph(font_6x10, 10, 0x80), Each(0)) << "a code that ISO 8859-1 leaves out";
  for (int code : {1, 0xE9, 0xFF})
    EXPECT_THAT(glyph(font_6x10, 10, code), testing::Contains(Gt(0))) << code;
}

TEST(Artwork, TextStandsOutFromThePictureBehindIt)
{
  EXPECT_THAT(Picture("/splash.png").part(180, 224, 30, 10), Each(Gt(200))) << "the version";
  EXPECT_THAT(Picture("/help.png").part(0, 0, 400, 240), Each(Lt(32)));
  const Picture menu("/background.png");
  EXPECT_THAT(menu.part(50, 0, 166, 240), Each(Lt(32))) << "the items";
  EXPECT_THAT(menu.part(180, 35, 42, 50), Each(Lt(32))) << "the slots";
  EXPECT_THAT(menu.part(130, 110, 270, 10), Each(Lt(32))) << "messages";
  EXPECT_THAT(menu.part(0, 5, 400, 10), Each(Lt(32))) << "the game's name";
}

TEST(Artwork, AHighlightTileChangesItsOwnCellAndMatchesTheKeyboardAroundIt)
{
  constexpr int size = vkeyboard_tile_size, step = vkeyboard_tile_step, third = vkeyboard_size / 3;
  const std::string skin = "/graphics/default";
  for (int set = 0; set < 4; ++set) {
    const Picture tiles(skin + vkeyboard_sheet_files[3 * set + 2]);
    for (int cell = 0; cell < 9; ++cell) {
      const int column = cell % 3, row = cell / 3;
      // Each set has three sheets: the centre cell is compared with the first, the others with the
      // second, and the tiles are in the third.
      const Picture keyboard(skin + vkeyboard_sheet_files[3 * set + (cell != 4)]);
      const auto tile = tiles.part(column * size, row * size, size, size);
      const auto below = keyboard.part(column * step, row * step, size, size);
      int changedInside = 0, changedOutside = 0;
      for (int i = 0; i < size * size; ++i) {
        // Positions are taken on the whole keyboard, to tell the tile's own third from its
        // neighbours'.
        const int x = column * step + i % size, y = row * step + i / size;
        const bool inside = x / third == column && y / third == row;
        (inside ? changedInside : changedOutside) += std::abs(tile[i] - below[i]) > 4; // dithering
      }
      // More than half of the cell's area must differ, while beyond the cell no pixel may.
      EXPECT_GT(changedInside, third * third / 2) << "set " << set << ", cell " << cell;
      EXPECT_EQ(changedOutside, 0) << "set " << set << ", cell " << cell;
    }
  }
}

} // namespace

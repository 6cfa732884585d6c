/*
 * Checks the pixels that the software display puts on the screen surface and in the back buffer.
 * Probe cells are poked and frames stepped, or primitives are drawn directly, and the result is
 * compared with the frame's palette indices or with a sketch in text. Size and zoom settings take
 * effect through a restart.
 */
#include "host/FrameBufferSoft.hxx"
#include "tests/support/ProbeHost.hxx"

namespace {

// A palette in which every index can be told from the screen pixel: it is the index plus one.
void loadIndexPalette()
{
  uInt32 palette[256];
  // Index 99 gives n = 100: 3 in the top green bits and 4 in the top blue bits, which a 5-6-5
  // pixel packs as 3 * 32 + 4 = 100.
  for (uInt32 i = 0; i < 256; ++i)
    palette[i] = ((i + 1) >> 5) << 10 | ((i + 1) & 31) << 3;
  activeHost->myDisplay->loadPalette(palette);
}

// The top left of the screen, with '.' for black.
std::string sketch(int width, int height)
{
  std::string rows;
  for (int y = 0; y < height; ++y, rows += ' ') {
    for (int x = 0; x < width; ++x)
      rows += *screen_pixel_at(x, y) ? '#' : '.';
  }
  return rows;
}

TEST(FrameBufferSoft, FlickerModesCombineAFrameWithTheOneBefore)
{
  const uInt32 palette[256] = {0x000000, 0, 0xFF0000, 0, 0x0000FF, 0, 0x646464};
  // SIMPLE keeps the old colour where the new one is black, and mode -7 acts like it. AVERAGE of
  // red and blue is 127 in both, and 127 >> 3 = 15, so 0x780F. PHOSPHOR shows grey 100 next to
  // black as 77, whichever came first.
  const struct
  {
    int mode;
    uInt8 before;
    uInt8 now;
    uInt16 pixel;
  } cases[] = {
      {FLICKER_NONE, 2, 0, 0x0000},
      {FLICKER_NONE, 2, 4, 0x001F},
      {FLICKER_SIMPLE, 2, 0, 0xF800},
      {FLICKER_SIMPLE, 2, 4, 0x001F},
      {FLICKER_AVERAGE, 2, 4, 0x780F},
      {FLICKER_AVERAGE, 6, 6, 0x632C},
      {FLICKER_PHOSPHOR, 6, 0, 0x4A69},
      {FLICKER_PHOSPHOR, 0, 6, 0x4A69}, // 77, 77, 77
      {-7, 2, 0, 0xF800},
  };
  withProbe([&] {
    activeHost->myDisplay->loadPalette(palette);
    for (const auto& c : cases) {
      frontend_play.atari_flicker_mode = c.mode;
      for (uInt8 colour : {c.before, c.now}) {
        core_poke(Probe::TopColour, colour);
        stepFrames(1);
      }
      for (int x : {200, 201})
        EXPECT_EQ(*screen_pixel_at(x, 120), c.pixel) << "case " << &c - cases;
    }
  });
}

TEST(FrameBufferSoft, CentresAPictureAndShowsTheMiddleOfATallOne)
{
  // On a screen of 400 by 240, the second picture has (400 - 162) / 2 = 119, taken down to an even
  // 118, and (240 - 193) / 2 = 23. The third is 20 rows too tall, so it starts at row 10.
  const struct
  {
    int width, height;
    int left, top, firstRow;
  } cases[] = {{160, 210, 40, 15, 0}, {81, 193, 118, 23, 0}, {160, 260, 40, 0, 10}};
  for (const auto& c : cases) {
    withProbe([&] {
      activeHost->myConfig->storeInt("width", c.width);
      restartWith("height", std::to_string(c.height));
      loadIndexPalette();
      SDL_FillRect(screen_surface, nullptr, 0);
      core_poke(Probe::ColourStep, 2);
      stepFrames(2);
      core_render_frame();

      const uInt8* frame = activeHost->myMachine->videoSource().framePixels();
      // Frame pixels are two columns wide, and the palette adds one to the index. The same rule
      // serves the back buffer, where the picture sits uncentred at the top left.
      const auto expected = [&](int x, int y) {
        const bool inside = x >= 0 && x < 2 * c.width && y >= 0 && y < c.height;
        return inside ? frame[(y + c.firstRow) * c.width + x / 2] + 1 : 0;
      };
      for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
          ASSERT_EQ(*screen_pixel_at(x, y), expected(x - c.left, y - c.top)) << x << ", " << y;
          ASSERT_EQ(*back_pixel_at(x, y), expected(x, y)) << x << ", " << y;
        }
      }
    });
  }
}

TEST(FrameBufferSoft, DrawsItsPrimitivesEvenWithAZoomSettingOfZero)
{
  withProbe([] {
    restartWith("zoom", "0");
    FrameBuffer& display = *activeHost->myDisplay;
    constexpr int green = 261;

    display.clearScreen();
    display.drawOutlineBox(0, 0, 7, 4, green, 1);
    EXPECT_EQ(sketch(8, 4), "##..###. #.....#. ........ ##..##.. ");

    display.clearScreen();
    display.drawBevelBox(0, 0, 5, 5, green, 263); // no such colour: black
    EXPECT_EQ(sketch(5, 5), ".###. ###.. ##... #.... ..... ");

    display.clearScreen();
    // Nibbles that are not 0 become pixels, highest first: F at column 1, and 1 at column 1 + 7 =
    // 8.
    const uInt32 bitmap = 0xF0000001;
    display.drawNibbleBitmap(&bitmap, 1, 0, green, 1);
    EXPECT_EQ(sketch(10, 1), ".#......#. ");
    uInt8 rgb[3 * screen_width];
    display.copyRowRGB(0, rgb);
    EXPECT_THAT(std::vector<int>(rgb, rgb + 6), testing::ElementsAre(0, 0, 0, 0, 255, 0));

    uInt32 x = 9, y = 7;
    display.toFrameCoords(x, y);
    EXPECT_EQ(x, 9u);
  });
}

TEST(FrameBufferSoft, DrawsNothingWithoutAScreen)
{
  withProbe([] {
    screen_surface = nullptr;
    restartWith("zoom", "1");
    activeHost->myDisplay->fillBox(0, 0, 9, 9, 261);
    *back_pixel_at(0, 0) = 0x1234;
    core_render_frame();
    EXPECT_EQ(*back_pixel_at(0, 0), 0x1234);
  });
}

} // namespace

/*
 * Finds text on the screen by comparing pixels with a 6x10 font. findText tries positions from the
 * top down and left to right, tests one ink pixel first, and has standsAt compare the whole cells
 * only where that one fits.
 */
#include "harness/ScreenReader.hxx"

#include <stdexcept>

#include "frontend/fonts.hxx"

namespace {

constexpr int glyphWidth = 6;
constexpr int glyphHeight = 10;

bool isInk(const std::string& text, int x, int y)
{
  const uInt8 ch = text[x / glyphWidth];
  // The leftmost pixel of a glyph row is bit 5. For x = 8, column 2 of the second character, the
  // shift is 3.
  return font_6x10[ch * glyphHeight + y] >> (glyphWidth - 1 - x % glyphWidth) & 1;
}

point firstInk(const std::string& text)
{
  for (int x = 0; x < glyphWidth * int(text.size()); ++x) {
    for (int y = 0; y < glyphHeight; ++y) {
      if (isInk(text, x, y))
        return {x, y};
    }
  }
  throw std::runtime_error("a blank text cannot be seen");
}

// The text's pixels have that colour, and no others in its cells do.
bool standsAt(const ScreenPixels& pixels, const std::string& text, point at, uInt16 colour)
{
  for (int x = 0; x < glyphWidth * int(text.size()); ++x) {
    for (int y = 0; y < glyphHeight; ++y) {
      if (isInk(text, x, y) != (pixels[(at.y + y) * screen_width + at.x + x] == colour))
        return false;
    }
  }
  return true;
}

} // namespace

std::optional<point> findText(const ScreenPixels& pixels, const std::string& text,
                              std::optional<rgb> colour)
{
  const point ink = firstInk(text);
  const int wanted = colour ? toRgb565(*colour) : -1;
  // Negative for a text wider than the screen, which is then not found.
  const int lastX = screen_width - glyphWidth * int(text.size());
  for (int y = 0; y + glyphHeight <= screen_height; ++y) {
    const uInt16* row = &pixels[(y + ink.y) * screen_width + ink.x];
    for (int x = 0; x <= lastX; ++x) {
      // Without a wanted colour, the whole text must have the colour of this ink pixel.
      if ((wanted < 0 || row[x] == wanted) && standsAt(pixels, text, {x, y}, row[x]))
        return point{x, y};
    }
  }
  return std::nullopt;
}

/*
 * Draws text in two ways: bitmap glyphs blended pixel by pixel, and a wordmark made of line
 * strokes that can have any height. Both are centred on the given point and leave clipping to the
 * canvas.
 */
#include "tools/artwork/Lettering.hxx"

#include "frontend/fonts.hxx"

extern const uInt8 font_key_caps[256 * 13];

const Typeface smallFace = {font_8x8, 8, 1, 5};
const Typeface keyCapFace = {font_key_caps, 13, 0, 8};

namespace {

// The wordmark's pen strokes, on a grid 10 high.
constexpr Point wordmarkSize = {72, 10};
// clang-format off
const std::vector<Point> wordmarkStrokes[] = {
  {{0, 0}, {4.5, 10}, {9, 0}},                                                      // V
  {{20, 0}, {14, 0}, {14, 10}, {20, 10}}, {{14, 5}, {19, 5}},                       // E
  {{26, 0}, {26, 10}, {32, 10}},                                                    // L
  {{37, 10}, {37, 0}, {41.5, 7}, {46, 0}, {46, 10}},                                // M
  {{51, 10}, {55.5, 0}, {60, 10}}, {{52.4, 7}, {58.6, 7}},                          // A
  {{65, 10}, {65, 0}, {69, 0}, {70.1, 0.2}, {71, 0.8}, {71.6, 1.7}, {71.8, 2.75},   // R
   {71.6, 3.8}, {71, 4.7}, {70.1, 5.3}, {69, 5.5}, {65, 5.5}}, {{68.6, 5.5}, {72, 10}},
};
// clang-format on

} // namespace

void drawCentredText(Canvas& canvas, int x, int y, std::string_view text, const Typeface& face,
                     Colour colour)
{
  // Taking off firstColumn centres the glyphs' columns and not their cells. For "TAB" in smallFace
  // at x = 100, left is 100 - 7 - 1 = 92 and the glyphs start at 93.
  int left = x - face.widthOf(text) / 2 - face.firstColumn;
  const int top = y - face.height / 2;
  // As uInt8, a character above 127 cannot become a negative index.
  for (uInt8 character : text) {
    for (int row = 0; row < face.height; ++row) {
      for (int column = 0; column < 8; ++column) {
        // The highest bit is the leftmost pixel. Cells overlap where the advance is below 8, so
        // clear bits must leave the canvas alone.
        if (face.glyphs[character * face.height + row] & (0x80 >> column))
          canvas.blend(left + column, top + row, colour);
      }
    }
    left += face.advance;
  }
}

void drawWordmark(Canvas& canvas, Point centre, float height, Colour colour)
{
  // A stroke is one grid unit thick. At height 30 that is 3 pixels, and the ink reaches 1.5 pixels
  // beyond the height at the top and bottom.
  const float scale = height / wordmarkSize.y;
  const auto place = [&](Point p) {
    return Point{centre.x + (p.x - wordmarkSize.x / 2) * scale,
                 centre.y + (p.y - wordmarkSize.y / 2) * scale};
  };
  for (const auto& stroke : wordmarkStrokes) {
    for (size_t i = 1; i < stroke.size(); ++i)
      canvas.line(place(stroke[i - 1]), place(stroke[i]), scale, colour);
  }
}

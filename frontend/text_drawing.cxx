/*
 * Lays text out in cells of the selected font and paints the glyphs bit by bit. lay_out() walks
 * and wraps the text and hands each character to a function that paints it, so its callers differ
 * just in their treatment of UTF-8 and of the background. The font's bitmap, width and height are
 * shared and must change together.
 */
#include "frontend/text_drawing.hxx"

#include "frontend/fonts.hxx"
#include "frontend/screen.hxx"
#include "frontend/text_helpers.hxx"

namespace {

enum class encoding
{
  bytes,
  with_utf8_pairs
};

void font_select(const uInt8* bitmap, int width, int height)
{
  font_bitmap = bitmap;
  font_width = width;
  font_height = height;
}

// Calls draw(x, y, ch) for each character that fits.
template <typename Draw>
void lay_out(int x0, int y, const char* text, encoding coding, Draw draw)
{
  for (int x = x0; *text && x + font_width <= screen_width && y + font_height <= screen_height;) {
    uInt8 ch = *text++;
    // 0xC3 0xA9 becomes 0xA9 | 0x40 = 0xE9. The test of *text matters: 0xC3 before the terminating
    // zero would otherwise pass as a pair, 0x40, and the loop would run past the end.
    if (coding == encoding::with_utf8_pairs && *text && text_utf8_pair(ch, *text))
      ch = text_utf8_pair(ch, *text++);
    draw(x, y, ch);

    x += font_width;
    if (x >= screen_width - font_width) {
      x = x0;
      y += font_height;
    }
  }
}

} // namespace

const uInt8* font_bitmap = font_8x8;
int font_width = 8;
int font_height = 8;

void font_select_8x8()
{
  font_select(font_8x8, 8, 8);
}

void font_select_6x10()
{
  font_select(font_6x10, 6, 10);
}

void screen_draw_glyph(int x, int y, uInt16 fg, uInt16 bg, uInt8 ch, int draw_fg, int draw_bg)
{
  // A row takes one byte: in the 6x10 font, character 65 starts at byte 650.
  const uInt8* rows = font_bitmap + ch * font_height;
  for (int row = 0; row < font_height; ++row) {
    if (rows[row] == 0 && !draw_bg)
      continue;
    for (int column = 0; column < font_width; ++column) {
      // The glyph sits in the low bits: with width 6, column 0 is bit 5.
      const bool is_set = rows[row] >> (font_width - 1 - column) & 1;
      if ((is_set ? draw_fg : draw_bg) && screen_contains(x + column, y + row))
        surface_row(screen_surface, y + row)[x + column] = is_set ? fg : bg;
    }
  }
}

void glyph_draw_over(int x, int y, uInt16 fg, uInt8 ch)
{
  // Less one, because the rectangle includes its far edges.
  rect_restore_background(x, y, font_width - 1, font_height - 1);
  screen_draw_glyph(x, y, fg, 0, ch, true, false);
}

void text_draw(int x0, int y0, const char* text, uInt16 fg)
{
  lay_out(x0, y0, text, encoding::bytes,
          [&](int x, int y, uInt8 ch) { screen_draw_glyph(x, y, fg, 0, ch, true, false); });
}

void text_draw_opaque(int x0, int y0, const char* text, uInt16 fg, uInt16 bg)
{
  lay_out(x0, y0, text, encoding::with_utf8_pairs,
          [&](int x, int y, uInt8 ch) { screen_draw_glyph(x, y, fg, bg, ch, true, true); });
}

void text_draw_over(int x0, int y0, const char* text, uInt16 fg)
{
  lay_out(x0, y0, text, encoding::with_utf8_pairs,
          [&](int x, int y, uInt8 ch) { glyph_draw_over(x, y, fg, ch); });
}

void debug_log(const char* file, int line, const char* text)
{
  constexpr int left_column = 10, right_column = 200, top = 10, bottom = 220;
  static int x = left_column;
  static int y = top;

  // Rows 10 to 220 in steps of 10 hold 22 messages a column; the screen is wiped once the right
  // column is full.
  if (y > bottom) {
    if (x == right_column)
      screen_fill(screen_map_rgb(0, 0, 255));
    x = x == left_column ? right_column : left_column;
    y = top;
  }
  const std::string message = file + (":" + std::to_string(line)) + " " + text;
  text_draw(x, y, message.c_str(), screen_map_rgb(255, 255, 255));
  y += 10;
}

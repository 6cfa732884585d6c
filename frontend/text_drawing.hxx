#pragma once

// Text in the bitmap fonts. A text that reaches the right edge goes on one line lower, and ends at
// the bottom. text_draw_opaque is declared in host/FrontEnd.hxx.

#include "host/FrontEnd.hxx"

extern const uInt8* font_bitmap;
extern int font_width;
extern int font_height;

void font_select_8x8();
void font_select_6x10();

// Paints the glyph's own pixels, the rest of its cell, or both.
void screen_draw_glyph(int x, int y, uInt16 fg, uInt16 bg, uInt8 ch, int draw_fg, int draw_bg);

// Paints the rest of the cell from the current background.
void glyph_draw_over(int x, int y, uInt16 fg, uInt8 ch);

// Every byte is a glyph, and only the glyphs' own pixels are painted.
void text_draw(int x, int y, const char* text, uInt16 fg);

// Also takes accented letters in UTF-8, as text_draw_opaque does.
void text_draw_over(int x, int y, const char* text, uInt16 fg);

// Writes each message below the one before, in two columns.
void debug_log(const char* file, int line, const char* text);

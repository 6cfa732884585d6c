#pragma once

#include <string_view>

#include "common/Types.hxx"
#include "tools/artwork/Canvas.hxx"

// A bitmap font in cells 8 pixels wide. The glyphs fill `advance` columns from `firstColumn` on.
struct Typeface
{
  const uInt8* glyphs;
  int height, firstColumn, advance;

  int widthOf(std::string_view text) const { return advance * int(text.size()); }
};

extern const Typeface smallFace, keyCapFace;

void drawCentredText(Canvas& canvas, int x, int y, std::string_view text, const Typeface& face,
                     Colour colour);

// The program's name in thin, widely spaced capitals of this height.
void drawWordmark(Canvas& canvas, Point centre, float height, Colour colour);

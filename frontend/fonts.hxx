#pragma once

#include "common/Types.hxx"

// 256 glyphs each, in the order of ISO 8859-1. A glyph is one byte a row from the top, with the
// leftmost pixel in bit (width - 1). The build generates them (tools/fonts).
extern const uInt8 font_8x8[256 * 8];
extern const uInt8 font_6x10[256 * 10];

#pragma once

// Reads text off a picture of the screen, as a player does.

#include <optional>
#include <string>
#include <vector>

#include "frontend/menu.hxx"

using ScreenPixels = std::vector<uInt16>; // RGB565, row after row

inline uInt16 toRgb565(rgb colour)
{
  return colour.r >> 3 << 11 | colour.g >> 2 << 5 | colour.b >> 3;
}

// Where the text first stands in the menus' font, in that colour or else in any.
std::optional<point> findText(const ScreenPixels& pixels, const std::string& text,
                              std::optional<rgb> colour = {});

#pragma once

#include "tools/artwork/Canvas.hxx"

// A sea at night. All are exact RGB565 colours, so that flat areas need no dithering.
namespace palette {

inline constexpr Colour night = {0, 4, 16};
inline constexpr Colour navy = {8, 16, 40}; // the lightest that menu text may stand on
inline constexpr Colour slate = {24, 36, 72};
inline constexpr Colour dusk = {40, 64, 112};
inline constexpr Colour mist = {136, 164, 208};
inline constexpr Colour foam = {224, 232, 248};
inline constexpr Colour moonlight = {248, 228, 184};
inline constexpr Colour amber = {248, 184, 96};

} // namespace palette

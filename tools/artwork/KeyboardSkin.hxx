#pragma once

#include "tools/artwork/Canvas.hxx"

// The sheets for one set of vkeyboard_chars. They are opaque, because the keyboard is drawn again
// and again over pixels that nothing else redraws.
Canvas drawKeyboard(int set);
Canvas drawHighlightTiles(int set);

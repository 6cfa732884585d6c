/*
 * Draws the nine cells of the keyboard, each with the labels of four buttons, as a full sheet and
 * as a sheet of highlight tiles. Both come from the same drawing of the whole keyboard, with
 * either no cell or one cell in the selected colours. A tile therefore matches the sheet around
 * its cell.
 */
#include "tools/artwork/KeyboardSkin.hxx"

#include <algorithm>
#include <stdexcept>

#include "frontend/vkeyboard_chars.hxx"
#include "frontend/vkeyboard_sheets.hxx"
#include "tools/artwork/Lettering.hxx"
#include "tools/artwork/Palette.hxx"

using namespace palette;

namespace {

constexpr int cellCount = 9;
constexpr int cellSize = 46, cellStep = 49, margin = 3;
static_assert(2 * margin + 2 * cellStep + cellSize == vkeyboard_size);
// Cells start at 3, 52 and 101. The first ends at 49, which the first tile must reach, and the
// last tile must start no later than 101.
static_assert(margin + cellSize <= vkeyboard_tile_size &&
                  2 * vkeyboard_tile_step <= margin + 2 * cellStep,
              "each cell lies within its highlight tile");

// From a cell's centre to the labels of X, Y, B and A: the diamond of the buttons themselves.
constexpr struct
{
  int dx, dy;
} labelOffsets[4] = {{0, -14}, {-13, 0}, {0, 14}, {13, 0}};

struct CellColours
{
  Colour face, character, editing, consoleSwitch;
};
constexpr CellColours resting = {slate, foam, mist, amber};
constexpr CellColours selected = {moonlight, night, dusk, {144, 56, 0}};

// Covers the codes that drawCell does not draw as a single character. A code without a word stops
// the drawing, so a new key needs an entry here.
std::string_view wordFor(int code)
{
  switch (code) {
  case vkey_none:
  case vkey_unused: return "";
  case ' ': return "SPACE";
  case vkey_backspace: return "ERASE";
  case vkey_new_line: return "ENTER";
  case vkey_tab: return "TAB";
  case vkey_clear_line: return "CLEAR";
  case vkey_top: return "TOP";
  case vkey_left_diff_a: return "L DIFF A";
  case vkey_left_diff_b: return "L DIFF B";
  case vkey_right_diff_a: return "R DIFF A";
  case vkey_right_diff_b: return "R DIFF B";
  case vkey_console_select: return "SELECT";
  case vkey_console_reset: return "RESET";
  default: throw std::runtime_error("no label for keyboard code " + std::to_string(code));
  }
}

void drawCell(Canvas& canvas, int set, int cell, const CellColours& colours)
{
  // The operators work from left to right: cell 5 is in column 2 and row 1, which gives x = 3 + 98
  // = 101 and y = 3 + 49 = 52.
  const Box box = {margin + cell % 3 * cellStep, margin + cell / 3 * cellStep, cellSize, cellSize};
  canvas.fill(box, colours.face, 5);

  const int x = box.x + cellSize / 2, y = box.y + cellSize / 2;
  for (int button = 0; button < 4; ++button) {
    const int code = vkeyboard_chars[set][cell][button];
    const auto [dx, dy] = labelOffsets[button];
    if (code > ' ') {
      drawCentredText(canvas, x + dx, y + dy, std::string(1, char(code)), keyCapFace,
                      colours.character);
    } else {
      const std::string_view word = wordFor(code);
      // This relies on the codes of the console switches being consecutive, with these two as the
      // first and the last.
      const bool isSwitch = code >= vkey_left_diff_a && code <= vkey_console_reset;
      // "TAB" is 15 wide, so its room is 12 and an offset of 13 becomes 12. "L DIFF A" is 40 wide
      // and has room 0, so it stays centred. A longer word would make the room negative, which
      // std::clamp does not allow.
      const int room = (cellSize - smallFace.widthOf(word)) / 2 - 3; // keeps it off the edge
      drawCentredText(canvas, x + std::clamp(dx, -room, room), y + dy, word, smallFace,
                      isSwitch ? colours.consoleSwitch : colours.editing);
    }
  }
}

Canvas drawKeyboardWith(int set, int selectedCell)
{
  Canvas canvas(vkeyboard_size, vkeyboard_size, dusk);
  // Leaves a frame of dusk one pixel wide.
  canvas.fill({1, 1, vkeyboard_size - 2, vkeyboard_size - 2}, night);
  for (int cell = 0; cell < cellCount; ++cell)
    drawCell(canvas, set, cell, cell == selectedCell ? selected : resting);
  return canvas;
}

} // namespace

Canvas drawKeyboard(int set)
{
  return drawKeyboardWith(set, -1);
}

// A tile is larger than its cell, so it repeats what lies around the cell on the keyboard.
Canvas drawHighlightTiles(int set)
{
  constexpr int size = vkeyboard_tile_size, step = vkeyboard_tile_step;
  Canvas tiles(3 * size, 3 * size, night);
  for (int cell = 0; cell < cellCount; ++cell) {
    // Tiles are a step apart on the keyboard but a full size apart in the sheet: cell 5 is taken
    // from (2 * step, step) and put at (2 * size, size).
    const int column = cell % 3, row = cell / 3;
    tiles.copy(drawKeyboardWith(set, cell), {column * step, row * step, size, size}, column * size,
               row * size);
  }
  return tiles;
}

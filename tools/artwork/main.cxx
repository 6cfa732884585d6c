// Draws the program's pictures and the default keyboard skin: draw-artwork FOLDER
// FOLDER/graphics/default must exist.

#include <iostream>
#include <iterator>
#include <stdexcept>

#include "frontend/vkeyboard_chars.hxx"
#include "frontend/vkeyboard_sheets.hxx"
#include "tools/artwork/KeyboardSkin.hxx"
#include "tools/artwork/Scenes.hxx"

namespace {

void saveSkin(const std::string& folder)
{
  for (size_t set = 0; set < std::size(vkeyboard_chars); ++set) {
    const char* const* files = &vkeyboard_sheet_files[3 * set];
    // The tile alone shows the selection, so one picture serves whichever cell is selected.
    const Canvas keyboard = drawKeyboard(set);
    keyboard.save(folder + files[0]);
    keyboard.save(folder + files[1]);
    drawHighlightTiles(set).save(folder + files[2]);
  }
}

} // namespace

int main(int argc, char** argv)
{
  try {
    if (argc != 2)
      throw std::runtime_error("usage: draw-artwork FOLDER");
    const std::string folder = argv[1];
    drawSplash().save(folder + "/splash.png");
    drawMenuBackground().save(folder + "/background.png");
    drawPlainBackground().save(folder + "/help.png");
    drawMissingThumbnail().save(folder + "/thumb.png");
    saveSkin(folder + "/graphics/default");
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "draw-artwork: " << error.what() << '\n';
    return 1;
  }
}

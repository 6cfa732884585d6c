/*
 * Turns directions and buttons into characters, and draws the keyboard that shows them. The
 * direction pad picks one of nine cells, the right trigger is shift, the left trigger switches the
 * layer, and a face button picks one of the cell's four characters. vkeyboard_read_key() updates
 * that state and marks a redraw when something visible changed; vkeyboard_draw() reads the same
 * state and clears the mark. Drawing needs a loaded skin and an attached surface.
 */
#include "frontend/vkeyboard.hxx"

#include <algorithm>
#include <array>
#include <utility>

#include "frontend/buttons.hxx"
#include "frontend/folder_listing.hxx"
#include "frontend/png_file.hxx"
#include "frontend/program.hxx"
#include "frontend/text_helpers.hxx"
#include "frontend/vkeyboard_sheets.hxx"

namespace {

constexpr char skins_folder[] = "./graphics/";
constexpr int max_skins = 128;
constexpr int centre = 1;

// In the order of a cell's characters.
constexpr uInt32 face_buttons[] = {BUTTON_X, BUTTON_Y, BUTTON_B, BUTTON_A};

// The others only choose what would be typed.
constexpr uInt32 typing_buttons = ~(buttons_dpad | BUTTON_RTRIGGER);

// A character set has three consecutive sheets, so set 2 begins at sheets[6].
enum sheet_role
{
  sheet_centre_selected,
  sheet_other_selected,
  sheet_highlights,
  sheets_per_set
};

using sheet_set = std::array<surface_handle, std::size(vkeyboard_sheet_files)>;
sheet_set sheets;

SDL_Surface* target = nullptr;
int left = 0;
int top = 0;

int column = centre;
int row = centre;
int vkeyboard_layer = 0;
int vkeyboard_shift = 0;
uInt32 previous_buttons = 0;
bool redraw_needed = true;

// Answers the path of the first sheet that does not load; only a whole skin replaces the old one.
std::string load_sheets()
{
  sheet_set loaded;
  for (std::size_t i = 0; i < loaded.size(); ++i) {
    const std::string path =
        skins_folder + vkeyboard_skin_names[vkeyboard_skin] + vkeyboard_sheet_files[i];
    loaded[i] = png_load_picture(path.c_str());
    if (!loaded[i])
      return path;
  }
  sheets = std::move(loaded);
  redraw_needed = true;
  return "";
}

int character_set()
{
  // Layer and shift are 0 or 1, giving sets 0 to 3: the second layer with shift is 2 * 1 + 1 = 3.
  return 2 * vkeyboard_layer + vkeyboard_shift;
}

void change(int& shown, int value)
{
  // The |= keeps the mark of an earlier change when this value is the same.
  redraw_needed |= shown != value;
  shown = value;
}

int position_on_axis(uInt32 buttons, uInt32 towards_start, uInt32 towards_end)
{
  // Opposite directions held together cancel out: 1 - 1 + 1 is the centre again.
  return centre - bool(buttons & towards_start) + bool(buttons & towards_end);
}

int type_key(uInt32 buttons)
{
  // The first pressed button in the table wins. With just right held, row 1 and column 2 give cell
  // 5, and BUTTON_B its character at index 2.
  for (std::size_t i = 0; i < std::size(face_buttons); ++i) {
    if (buttons & face_buttons[i])
      return vkeyboard_chars[character_set()][3 * row + column][i];
  }
  if (buttons & BUTTON_LTRIGGER) {
    change(vkeyboard_layer, !vkeyboard_layer);
    return vkey_none;
  }
  return buttons & BUTTON_SELECT ? vkey_select : buttons & BUTTON_START ? vkey_start : vkey_none;
}

} // namespace

std::vector<std::string> vkeyboard_skin_names;
int vkeyboard_skin_last = 0;
int vkeyboard_skin = -1;

void vkeyboard_scan_skins()
{
  auto& names = vkeyboard_skin_names;
  vkeyboard_skin_last = list_subfolders(skins_folder, max_skins, names) - 1;
  if (names.empty()) {
    std::printf("no keyboard skin in %s directory !\n", skins_folder);
    program_quit(1);
  }

  if (vkeyboard_skin < 0 || vkeyboard_skin > vkeyboard_skin_last) {
    // Folder names end in a slash here, which load_sheets() relies on when it joins the path.
    const auto found = std::find_if(names.begin(), names.end(), [](const std::string& name) {
      return equal_ignoring_case(name, "default/");
    });
    vkeyboard_skin = found == names.end() ? 0 : found - names.begin();
  }
}

int vkeyboard_load_skin()
{
  if (vkeyboard_is_loaded())
    return 1;
  if (vkeyboard_skin < 0)
    vkeyboard_scan_skins();
  if (const std::string failed = load_sheets(); !failed.empty()) {
    std::printf("can't load image %s\n", failed.c_str());
    program_quit(1);
  }
  return 1;
}

int vkeyboard_reload_skin()
{
  return load_sheets().empty();
}

void vkeyboard_free()
{
  sheets = {};
}

int vkeyboard_is_loaded()
{
  return sheets[0] != nullptr;
}

int vkeyboard_needs_redraw()
{
  return redraw_needed;
}

void vkeyboard_attach(SDL_Surface* surface)
{
  target = surface;
  vkeyboard_place(0, 0);
}

void vkeyboard_place(int dx, int dy)
{
  left = target->w - vkeyboard_size + dx;
  top = target->h - vkeyboard_size + dy;
}

void vkeyboard_begin(uInt32 held_buttons)
{
  // A button still down from before types nothing until it is let go.
  previous_buttons = held_buttons & typing_buttons;
}

int vkeyboard_read_key(uInt32 buttons, uInt32)
{
  // Cell and shift come first, because type_key() picks the character by them.
  change(column, position_on_axis(buttons, BUTTON_LEFT, BUTTON_RIGHT));
  change(row, position_on_axis(buttons, BUTTON_UP, BUTTON_DOWN));
  change(vkeyboard_shift, bool(buttons & BUTTON_RTRIGGER));

  // One press types once: while A stays down, adding B types nothing, and both must be up before
  // the next key. The directions and the right trigger are masked out, so they may stay held.
  const bool was_typing = std::exchange(previous_buttons, buttons & typing_buttons) != 0;
  return was_typing ? vkey_none : type_key(buttons);
}

void vkeyboard_draw()
{
  redraw_needed = false;
  if (!vkeyboard_is_loaded())
    return;

  const surface_handle* set = &sheets[sheets_per_set * character_set()];
  const bool at_centre = column == centre && row == centre;
  vkeyboard_blit_sheet(set[at_centre ? sheet_centre_selected : sheet_other_selected].get());
  // Tiles lie edge to edge in the sheet but a step apart on the keyboard, so source and
  // destination use different factors.
  vkeyboard_blit_part(set[sheet_highlights].get(), vkeyboard_tile_step * column,
                      vkeyboard_tile_step * row, vkeyboard_tile_size * column,
                      vkeyboard_tile_size * row, vkeyboard_tile_size, vkeyboard_tile_size);
}

void vkeyboard_blit_sheet(SDL_Surface* sheet)
{
  vkeyboard_blit_part(sheet, 0, 0, 0, 0, sheet->w, sheet->h);
}

void vkeyboard_blit_part(SDL_Surface* sheet, int dx, int dy, int sx, int sy, int w, int h)
{
  SDL_Rect from = {Sint16(sx), Sint16(sy), Uint16(w), Uint16(h)};
  SDL_Rect to = {Sint16(left + dx), Sint16(top + dy), 0, 0};
  SDL_BlitSurface(sheet, &from, target, &to);
}

#pragma once

// The on-screen keyboard: the d-pad holds one of nine cells, and a face button types one of that
// cell's four characters. L changes the layer and R shifts. Its look is a skin, a folder of twelve
// sheets under ./graphics/. vkeyboard_place and vkeyboard_draw are declared in host/FrontEnd.hxx.

#include <string>
#include <vector>

#include "frontend/vkeyboard_chars.hxx"
#include "host/FrontEnd.hxx"

extern std::vector<std::string> vkeyboard_skin_names; // each ends in '/'
extern int vkeyboard_skin_last;
extern int vkeyboard_skin; // the chosen one; -1 before the first scan

// For the start-up: without a skin that loads, they end the program.
void vkeyboard_scan_skins();
int vkeyboard_load_skin();

// Loads the chosen skin. 1, or 0 with the previous sheets still in use.
int vkeyboard_reload_skin();

void vkeyboard_free();
int vkeyboard_is_loaded();
int vkeyboard_needs_redraw();
void vkeyboard_attach(SDL_Surface* target);

// Call this when the keyboard comes up: the buttons that brought it up type nothing.
void vkeyboard_begin(uInt32 held_buttons);

// Takes every button word while the keyboard is up. Answers a character or a vkeyboard_code.
int vkeyboard_read_key(uInt32 buttons, uInt32 time_us);

inline bool vkeyboard_closes(int code)
{
  return code == vkey_select || code == vkey_start;
}

// Both draw relative to the keyboard's top left corner.
void vkeyboard_blit_sheet(SDL_Surface* sheet);
void vkeyboard_blit_part(SDL_Surface* sheet, int dx, int dy, int sx, int sy, int w, int h);

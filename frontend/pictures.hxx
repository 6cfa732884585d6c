#pragma once

// The pictures beside the program, and the ones it takes of the game. Each is loaded when it is
// first shown; a missing background is black, and any other missing picture is left out.
// screen_take_screenshot is declared in host/FrontEnd.hxx.

#include "frontend/screen.hxx"

constexpr int thumbnail_width = 140;
constexpr int thumbnail_height = 100;

extern SDL_Surface* default_thumbnail; // for a slot without a picture
extern SDL_Surface* browser_thumbnail;

// The main menu's background and default_thumbnail.
void pictures_load();

// Each covers the screen and becomes the current background.
void menu_background_draw();
void help_picture_show();

void splash_picture_show();

// Shrinks the game's current frame into the thumbnail and writes it. 1 when it was written.
int slot_make_thumbnail(SDL_Surface* thumbnail, const char* path);

int screen_save_png(const char* path);

// Takes one a few frames from now, when the game and not a menu is on the screen.
void screenshot_request();

// Screenshots are numbered 0 to 9 across starts: the next takes the first free number or, with all
// ten taken, the oldest file's (the lowest number of those as old).
int screenshot_next_number();

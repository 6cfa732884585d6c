#pragma once

// The display, the back surface, and plain drawing on them. Everything clips at all four edges.
// What the host layer calls as well, such as screen_flip, is declared in host/FrontEnd.hxx.

#include <SDL.h>
#include <memory>

#include "host/FrontEnd.hxx"

extern SDL_Surface* back_surface;

// What lies behind the current screen's text, in the display's size and format; null is black.
extern SDL_Surface* current_background;

struct surface_deleter
{
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using surface_handle = std::unique_ptr<SDL_Surface, surface_deleter>;

// A black surface in the display's format.
SDL_Surface* surface_create(int width, int height);

// Of a surface in that format.
inline uInt16* surface_row(const SDL_Surface* surface, int y)
{
  return static_cast<uInt16*>(surface->pixels) + y * (surface->pitch / 2);
}

inline bool screen_contains(int x, int y)
{
  return x >= 0 && x < screen_width && y >= 0 && y < screen_height;
}

inline uInt16 background_pixel(int x, int y)
{
  return current_background ? surface_row(current_background, y)[x] : 0;
}

struct rgb
{
  uInt8 r, g, b;
};

uInt32 screen_map_rgb(int r, int g, int b);
uInt16 screen_colour(rgb colour);

void screen_fill(uInt16 color);
void back_fill(uInt16 color);
void screen_lock();
void screen_unlock();

// A null picture draws nothing.
void screen_blit_at(int x, int y, SDL_Surface* picture);

// The rectangles include their far edges, so they cover (w + 1) x (h + 1) pixels.
enum rect_mode
{
  rect_set,
  rect_xor // a filled rectangle then leaves out its corners
};
void screen_rect_fill(int x, int y, int w, int h, uInt16 color, int mode);
void screen_rect_outline(int x, int y, int w, int h, uInt16 color, int mode);
void rect_restore_background(int x, int y, int w, int h);

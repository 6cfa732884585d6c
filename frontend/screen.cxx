/*
 * Draws on a display surface of 16-bit pixels and creates further surfaces in its format. The
 * rectangle functions go through paint_rect(), which clips once and hands each remaining pixel to
 * a small function that decides its colour. The direct pixel accessors check no bounds, so their
 * callers must clip first. screen_surface has to be set before the drawing functions are used.
 */
#include "frontend/screen.hxx"

#include <algorithm>

#include "common/Assert.hxx"
#include "frontend/platform.hxx"

namespace {

// Calls paint(pixel, column, row) for what the screen has of the rectangle.
template <typename Paint>
void paint_rect(int x, int y, int w, int h, Paint paint)
{
  // Both ends are inclusive: x = -3 with w = 5 paints columns 0 to 2.
  for (int row = std::max(y, 0); row <= std::min(y + h, screen_height - 1); ++row) {
    for (int column = std::max(x, 0); column <= std::min(x + w, screen_width - 1); ++column)
      paint(*screen_pixel_at(column, row), column, row);
  }
}

} // namespace

SDL_Surface* screen_surface = nullptr;
SDL_Surface* back_surface = nullptr;
SDL_Surface* current_background = nullptr;

SDL_Surface* surface_create(int width, int height)
{
  const SDL_PixelFormat& format = *screen_surface->format;
  SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, format.BitsPerPixel,
                                              format.Rmask, format.Gmask, format.Bmask, 0);
  ALWAYS_ASSERT(surface != nullptr);
  return surface;
}

uInt16* screen_pixel_at(int x, int y)
{
  return surface_row(screen_surface, y) + x;
}

uInt16* back_pixel_at(int x, int y)
{
  return surface_row(back_surface, y) + x;
}

int screen_pitch()
{
  // Counted in pixels, not bytes; video_init() asserts that a row of the display takes exactly
  // twice as many bytes.
  return screen_width;
}

uInt32 screen_map_rgb(int r, int g, int b)
{
  return SDL_MapRGB(screen_surface->format, r, g, b);
}

uInt16 screen_colour(rgb colour)
{
  return screen_map_rgb(colour.r, colour.g, colour.b);
}

void screen_flip()
{
  platform_flip(screen_surface);
}

void screen_clear_pages()
{
  // Filling and flipping twice blacks out both pages where the display alternates between two.
  for (int page = 0; page < 2; ++page) {
    screen_fill(0);
    screen_flip();
  }
}

void screen_fill(uInt16 color)
{
  SDL_FillRect(screen_surface, nullptr, color);
}

void back_fill(uInt16 color)
{
  if (back_surface)
    SDL_FillRect(back_surface, nullptr, color);
}

void screen_lock()
{
  SDL_LockSurface(screen_surface);
}

void screen_unlock()
{
  SDL_UnlockSurface(screen_surface);
}

void screen_blit_at(int x, int y, SDL_Surface* picture)
{
  SDL_Rect corner = {Sint16(x), Sint16(y), 0, 0};
  if (picture)
    SDL_BlitSurface(picture, nullptr, screen_surface, &corner);
}

void screen_rect_fill(int x, int y, int w, int h, uInt16 color, int mode)
{
  paint_rect(x, y, w, h, [&](uInt16& pixel, int column, int row) {
    // Compared with the unclipped corners, so a corner beyond the edge spares no visible pixel.
    // Painting the same rectangle twice with rect_xor restores the picture.
    const bool is_corner = (column == x || column == x + w) && (row == y || row == y + h);
    if (mode != rect_xor)
      pixel = color;
    else if (!is_corner)
      pixel ^= color;
  });
}

void screen_rect_outline(int x, int y, int w, int h, uInt16 color, int mode)
{
  paint_rect(x, y, w, h, [&](uInt16& pixel, int column, int row) {
    // An edge that lies off the screen is not drawn along the screen's border instead.
    if (column == x || column == x + w || row == y || row == y + h)
      pixel = mode == rect_xor ? pixel ^ color : color;
  });
}

void rect_restore_background(int x, int y, int w, int h)
{
  paint_rect(x, y, w, h,
             [](uInt16& pixel, int column, int row) { pixel = background_pixel(column, row); });
}

#pragma once

// PNG files. Whatever a file holds, reading it gives a picture or a plain failure.

#include "frontend/screen.hxx"

// A picture of its own size, ready for blitting; null on failure.
surface_handle png_load_picture(const char* path);

// Into the top left of a surface in the display's format. 1, or 0 with the surface untouched, which
// is also the answer to a picture that does not fit.
int png_load_surface(SDL_Surface* target, const char* path);
int png_decode_into(SDL_Surface* target, const char* path);

// Of a surface in the display's format. 1, or 0 with the old file intact.
int png_save(SDL_Surface* source, const char* path);

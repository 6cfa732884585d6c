/*
 * Turns SDL's key and quit events into the program's own, using the button table that the caller
 * passes in, and hands flips, ticks and delays straight to SDL.
 */
#include "frontend/platform_sdl.hxx"

platform_event platform_translate(const SDL_Event& event, uInt32 (*button_of)(const SDL_keysym&))
{
  switch (event.type) {
  case SDL_KEYDOWN: return {platform_event::button_down, button_of(event.key.keysym)};
  case SDL_KEYUP: return {platform_event::button_up, button_of(event.key.keysym)};
  case SDL_QUIT: return {platform_event::quit};
  default: return {};
  }
}

void platform_flip(SDL_Surface* screen)
{
  SDL_Flip(screen);
}

uInt32 platform_ticks()
{
  return SDL_GetTicks();
}

void platform_delay(uInt32 milliseconds)
{
  SDL_Delay(milliseconds);
}

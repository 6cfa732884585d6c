// An ordinary Linux desktop. It has neither the handheld's registers nor its mixer; the volume
// still works, because the sound is also scaled as it is mixed.

#include "frontend/buttons.hxx"
#include "frontend/platform_sdl.hxx"

namespace {

// The keys that the handheld's buttons send, and the letters that are printed on them.
uInt32 button_of(const SDL_keysym& key)
{
  // clang-format off
  switch (key.sym) {
  case SDLK_UP:                     return BUTTON_UP;
  case SDLK_RIGHT:                  return BUTTON_RIGHT;
  case SDLK_DOWN:                   return BUTTON_DOWN;
  case SDLK_LEFT:                   return BUTTON_LEFT;
  case SDLK_x: case SDLK_SPACE:     return BUTTON_X;
  case SDLK_a: case SDLK_LCTRL:     return BUTTON_A;
  case SDLK_b: case SDLK_LALT:      return BUTTON_B;
  case SDLK_y: case SDLK_LSHIFT:    return BUTTON_Y;
  case SDLK_ESCAPE:                 return BUTTON_SELECT;
  case SDLK_RETURN:                 return BUTTON_START;
  case SDLK_l: case SDLK_TAB:       return BUTTON_LTRIGGER;
  case SDLK_r: case SDLK_BACKSPACE: return BUTTON_RTRIGGER;
  default:                          return 0;
  }
  // clang-format on
}

} // namespace

void platform_prepare() {}

// A menu reads only ten times a second, so mouse motions and the like must not use up its reads.
platform_event platform_poll()
{
  for (SDL_Event event; SDL_PollEvent(&event);) {
    const platform_event translated = platform_translate(event, button_of);
    if (translated.button != 0 || translated.kind == platform_event::quit)
      return translated;
  }
  return {};
}

void platform_idle()
{
  SDL_Delay(2);
}

int platform_write_mixer(int)
{
  return 0;
}

bool platform_map_registers()
{
  return false;
}

void platform_write_clock_block(uInt32, uInt32) {}

void platform_write_memory_controller(uInt32, uInt16) {}

void platform_shut_down() {}

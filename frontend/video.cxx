/*
 * Opens SDL's video and joystick and builds the surfaces that depend on the display. The mode is
 * set first, because surface_create() copies its pixel format and the keyboard is placed by its
 * size. The splash goes up before the keyboard skin is loaded.
 */
#include "frontend/video.hxx"

#include "common/Assert.hxx"
#include "frontend/buttons.hxx"
#include "frontend/front_state.hxx"
#include "frontend/pictures.hxx"
#include "frontend/platform.hxx"
#include "frontend/text_drawing.hxx"
#include "frontend/vkeyboard.hxx"

int video_init()
{
  platform_prepare();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0)
    return 0;
  SDL_JoystickEventState(SDL_ENABLE);
  SDL_JoystickOpen(0);
  SDL_WM_SetCaption("Velmar", "Velmar");

  font_select_6x10();
  screen_surface = SDL_SetVideoMode(screen_width, screen_height, 16, SDL_SWSURFACE);
  if (!screen_surface)
    return 0;
  ALWAYS_ASSERT(screen_surface->pitch == 2 * screen_pitch());
  back_surface = surface_create(screen_width, screen_height);
  SDL_ShowCursor(0);
  splash_show();

  vkeyboard_load_skin();
  vkeyboard_attach(screen_surface);
  for (save_slot& slot : frontend.slots)
    slot.thumbnail = surface_create(thumbnail_width, thumbnail_height);
  browser_thumbnail = surface_create(thumbnail_width, thumbnail_height);
  return 1;
}

// The picture stays while the rest of the start-up runs.
void splash_show()
{
  // Drawn and flipped twice, so that it is on both pages if the display alternates between two.
  for (int page = 0; page < 2; ++page) {
    splash_picture_show();
    text_draw(180, 224, "1.1.0", screen_map_rgb(0, 0, 0));
    screen_flip();
  }

  button_state state;
  // START or B ends the wait before its 50 reads are up.
  for (int read = 0; read < 50 && !(state.buttons & (BUTTON_START | BUTTON_B)); ++read)
    buttons_read(&state);
}

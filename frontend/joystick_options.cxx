/*
 * Ties four joystick options to the keys of a .joy file through a table of pointers into the
 * record. Loading therefore changes the options in force directly, and saving writes out whatever
 * they hold. The chosen player and auto-fire itself are not stored.
 */
#include "frontend/joystick_options.hxx"

#include "frontend/files.hxx"
#include "frontend/front_state.hxx"

namespace {

std::vector<file_key> stored_options()
{
  return {
      {"psp_reverse_analog", &frontend.psp_reverse_analog},
      {"atari_auto_fire_period", &frontend.atari_auto_fire_period},
      {"atari_paddle_speed", &frontend.atari_paddle_speed},
      {"atari_paddle_enable", &frontend.atari_paddle_enable},
  };
}

} // namespace

void joystick_defaults()
{
  frontend.active_joystick = 0;
  frontend.psp_reverse_analog = 0;
  frontend.auto_fire_enable = 0;
  frontend.auto_fire_state = 0;
  // This makes eleven toggles a second, one about every 90,900 microseconds.
  frontend.atari_auto_fire_period = 10;
  frontend.atari_paddle_enable = 1;
  frontend.atari_paddle_speed = 2;
}

int joystick_load(const char* path)
{
  const file_handle file = file_open(path);
  if (!file)
    return 1;
  joystick_parse(file.get());
  return 0;
}

int joystick_save(const char* path)
{
  return write_keys(path, stored_options());
}

void joystick_parse(std::FILE* file)
{
  read_keys(file, stored_options());
}

void joystick_load_game()
{
  joystick_load(game_file_path("joy").c_str());
}

int joystick_save_game()
{
  return joystick_save(game_file_path("joy").c_str());
}

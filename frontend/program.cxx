/*
 * Starts the front end, runs the emulator and ends the process. program_run() registers
 * exit_handler() before front_start(), so std::exit() in program_quit() runs it even when the
 * display fails to open. front_init() sets defaults before it loads the current game's files.
 */
#include "frontend/program.hxx"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "frontend/cheats.hxx"
#include "frontend/cpu_clock.hxx"
#include "frontend/front_state.hxx"
#include "frontend/game_settings.hxx"
#include "frontend/joystick_options.hxx"
#include "frontend/key_mapping.hxx"
#include "frontend/platform.hxx"
#include "frontend/video.hxx"
#include "port/CoreBridge.hxx"

int program_run()
{
  clock_map_registers();
  std::atexit(exit_handler);
  return front_start();
}

int front_start()
{
  front_init();
  emulator_main();
  return 0;
}

void front_init()
{
  settings_defaults();
  joystick_defaults();
  mapping_reset();
  if (!video_init()) {
    std::fprintf(stderr, "ERROR: Couldn't set up the display: %s\n", SDL_GetError());
    program_quit(1);
  }

  game_set_default();
  settings_load();
  keymap_load_game();
  joystick_load_game();
  cheats_load();
}

void program_quit(int status)
{
  SDL_CloseAudio();
  SDL_Quit();
  platform_delay(1000);
  std::exit(status);
}

void exit_handler()
{
  // Buffered output has to go out while the descriptors below are still open.
  std::fflush(nullptr);
  close(STDOUT_FILENO);
  close(STDERR_FILENO);
  clock_unmap_registers();
}

/*
 * Moves seven options between the record, a game's .set file and a plain copy. Reading fills a
 * copy that began as the current values and then applies it whole, so both the file and the
 * defaults go through settings_apply, which also brings the clock into line.
 */
#include "frontend/game_settings.hxx"

#include "frontend/cpu_clock.hxx"
#include "frontend/files.hxx"
#include "frontend/front_state.hxx"
#include "frontend/pictures.hxx"

namespace {

// The pointers lead into `settings`, so the list must not outlive it.
std::vector<file_key> keys_of(game_settings& settings)
{
  return {
      {"psp_cpu_clock", &settings.psp_cpu_clock},
      {"psp_skip_max_frame", &settings.psp_skip_max_frame},
      {"atari_view_fps", &settings.atari_view_fps},
      {"atari_snd_enable", &settings.atari_snd_enable},
      {"atari_render_mode", &settings.atari_render_mode},
      {"atari_flicker_mode", &settings.atari_flicker_mode},
      {"atari_speed_limiter", &settings.atari_speed_limiter},
  };
}

} // namespace

game_settings settings_current()
{
  return {frontend.psp_cpu_clock,      frontend.psp_skip_max_frame, frontend.atari_view_fps,
          frontend.atari_snd_enable,   frontend.atari_render_mode,  frontend.atari_flicker_mode,
          frontend.atari_speed_limiter};
}

void settings_apply(const game_settings& settings)
{
  frontend.psp_cpu_clock = settings.psp_cpu_clock;
  frontend.psp_skip_max_frame = settings.psp_skip_max_frame;
  frontend.atari_view_fps = settings.atari_view_fps;
  frontend.atari_snd_enable = settings.atari_snd_enable;
  frontend.atari_render_mode = settings.atari_render_mode;
  frontend.atari_flicker_mode = settings.atari_flicker_mode;
  frontend.atari_speed_limiter = settings.atari_speed_limiter;
  // A countdown begun under the old frame skip must not run on under the new one.
  frontend.skip_countdown = 0;
  settings_apply_clock(settings.psp_cpu_clock);
}

void settings_apply_clock(int mhz)
{
  // Repeating a speed makes no new request. applied_clock holds the last speed asked for, whatever
  // came of it.
  if (mhz == frontend.applied_clock)
    return;
  clock_request_mhz(mhz);
  frontend.applied_clock = mhz;
}

void settings_defaults()
{
  // Zeroed first, so atari_view_fps, atari_render_mode and atari_flicker_mode stay 0.
  game_settings defaults = {};
  defaults.psp_cpu_clock = clock_power_on_mhz;
  defaults.psp_skip_max_frame = frontend.psp_skip_max_frame;
  defaults.atari_snd_enable = 1;
  defaults.atari_speed_limiter = 60;
  settings_apply(defaults);
  frontend.screenshot_index = screenshot_next_number();
}

int settings_read(const char* path)
{
  if (const file_handle file = file_open(path)) {
    // Keys that the file leaves out keep the values in force.
    game_settings settings = settings_current();
    read_keys(file.get(), keys_of(settings));
    settings_apply(settings);
  }
  return 0;
}

int settings_read_file(const char* path)
{
  return settings_read(path);
}

int settings_load()
{
  return settings_read(game_file_path("set").c_str());
}

int settings_save()
{
  game_settings settings = settings_current();
  return write_keys(game_file_path("set"), keys_of(settings));
}

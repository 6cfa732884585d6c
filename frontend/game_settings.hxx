#pragma once

// The settings that each game keeps in its .set file.

// A copy of the seven fields of `frontend`.
struct game_settings
{
  int psp_cpu_clock;
  int psp_skip_max_frame;
  int atari_view_fps;
  int atari_snd_enable;
  int atari_render_mode;
  int atari_flicker_mode;
  int atari_speed_limiter;
};

game_settings settings_current();

// Puts them in force, the clock included.
void settings_apply(const game_settings& settings);
void settings_apply_clock(int mhz);

// The frame skip keeps its value.
void settings_defaults();

// A file that cannot be read changes nothing. They always answer 0.
int settings_read(const char* path);
int settings_read_file(const char* path);
int settings_load();

// 0, or 1 on failure.
int settings_save();

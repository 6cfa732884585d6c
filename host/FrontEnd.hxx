#pragma once

// All that the host layer asks of the front end above it. The program's own front end defines
// these; the host's tests and the benchmark use harness/StandInFrontEnd.

#include <atomic>

#include "common/Types.hxx"

struct SDL_Surface;

constexpr int screen_width = 400;
constexpr int screen_height = 240;
constexpr int max_skipped_frames = 25;

enum flicker_mode
{
  FLICKER_NONE,
  FLICKER_SIMPLE,
  FLICKER_AVERAGE,
  FLICKER_PHOSPHOR
};

// The fields of the front end's record that the host uses. Settings come from files unchecked, so
// any of them may hold any value.
struct play_state
{
  int applied_clock = 0; // MHz
  int atari_view_fps = 0;
  int measured_fps = 0;
  int atari_flicker_mode = FLICKER_NONE;
  std::atomic<int> atari_snd_enable = 0; // the audio thread reads it
  int atari_speed_limiter = 0;           // frames a second; 0 is off
  int psp_skip_max_frame = 0;
  int skip_countdown = 0;
};

extern play_state& frontend_play;
extern int screenshot_countdown; // drawn frames until a screenshot is taken; 0 when none is due
extern SDL_Surface* screen_surface;

// One frame's input. The menus run inside it, so it may replace the console.
int input_update_frame();

int vkeyboard_is_shown();
void vkeyboard_place(int dx, int dy); // from the bottom right corner
void vkeyboard_draw();

uInt16* screen_pixel_at(int x, int y);
uInt16* back_pixel_at(int x, int y);
int screen_pitch(); // in pixels, of the screen and the back surface alike
void screen_flip();
void screen_clear_pages();
void screen_take_screenshot();
void text_draw_opaque(int x, int y, const char* text, uInt16 fg, uInt16 bg);

int mixer_get_volume(); // 0 to 100; also called on the audio thread
int mixer_apply_volume();

// Milliseconds, wrapping at 2^32.
uInt32 platform_ticks();
void platform_delay(uInt32 milliseconds);

// Every round of a busy wait calls this, so that a desktop can yield its processor.
void platform_idle();

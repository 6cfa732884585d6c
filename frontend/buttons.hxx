#pragma once

// Reading the buttons. A read takes at most one event, so a caller sees every press and every
// release, one at a time. A request to close the program is met inside any read.

#include "common/Types.hxx"

constexpr uInt32 BUTTON_UP = 0x1;
constexpr uInt32 BUTTON_RIGHT = 0x2;
constexpr uInt32 BUTTON_DOWN = 0x4;
constexpr uInt32 BUTTON_LEFT = 0x8;
constexpr uInt32 BUTTON_X = 0x10;
constexpr uInt32 BUTTON_A = 0x20;
constexpr uInt32 BUTTON_B = 0x40;
constexpr uInt32 BUTTON_Y = 0x80;
constexpr uInt32 BUTTON_SELECT = 0x100;
constexpr uInt32 BUTTON_START = 0x200;
constexpr uInt32 BUTTON_LTRIGGER = 0x400;
constexpr uInt32 BUTTON_RTRIGGER = 0x800;
constexpr uInt32 BUTTON_VOLUME_UP = 0x2000; // this handheld has no volume keys
constexpr uInt32 BUTTON_VOLUME_DOWN = 0x4000;

constexpr uInt32 buttons_dpad = BUTTON_UP | BUTTON_RIGHT | BUTTON_DOWN | BUTTON_LEFT;
constexpr uInt32 buttons_shoulders = BUTTON_LTRIGGER | BUTTON_RTRIGGER;

// The screens act on a held button again after this long.
constexpr uInt32 repeat_delay_us = 150001;

struct button_state
{
  uInt32 buttons = 0;
  uInt32 time_us = 0; // wraps at 2^32
};

// Never waits. 1 when any button is held.
int buttons_read(button_state* out);

// Looks ten times a second.
int buttons_wait_press(button_state* out);

int buttons_wait_release();
uInt32 buttons_wait_any();
int buttons_wait_start();
void buttons_volume_repeat(button_state* state);

// The repeat rule. Each waits for a word that differs from `previous`, or for the same word once
// the delay has passed, and makes it the new `previous`.
uInt32 buttons_next_word(button_state& previous, uInt32 delay_us = repeat_delay_us); // 0 included
uInt32 buttons_next_press(button_state& previous);
uInt32 buttons_next_press_slowly(button_state& previous); // looks ten times a second

// START, L and R held together end the program, on the screens that ask for it.
void buttons_check_quit_chord(uInt32 buttons);

// buttons_wait_release for those screens. Answers every button that was held meanwhile.
uInt32 buttons_wait_release_or_quit();

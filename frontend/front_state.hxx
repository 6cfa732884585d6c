#pragma once

// The front end's one record, and the current game's name, from which its files are named.

#include "host/FrontEnd.hxx"

constexpr int slot_count = 5;
constexpr int cheat_count = 10;

struct save_slot
{
  SDL_Surface* thumbnail = nullptr;
  uInt8 used = 0;         // its state file exists
  uInt8 thumb_loaded = 0; // `thumbnail` holds its picture
};

enum cheat_status : uInt8
{
  cheat_empty,
  cheat_enabled,
  cheat_disabled
};

struct cheat_entry
{
  uInt8 status = cheat_empty; // a file may give other values, which count as disabled
  uInt16 address = 0;
  uInt8 value = 0;
  char comment[25] = "";
};

// Options come from files unchecked, so any of them may hold any value.
struct front_state : play_state
{
  save_slot slots[slot_count];
  cheat_entry cheats[cheat_count];
  int has_comment = 0;
  char game_name[256] = "";
  char home_dir[256] = ".";
  int screenshot_index = 0;

  int psp_cpu_clock = 0; // MHz
  int atari_render_mode = 0;

  int active_joystick = 0; // 1 is player 2
  int psp_reverse_analog = 0;
  int atari_paddle_enable = 0;
  int atari_paddle_speed = 0;
  int auto_fire_enable = 0;
  int auto_fire_state = 0; // the level that auto-fire sends next
  int atari_auto_fire_period = 0;
};

extern front_state frontend;

// Takes the name from a path without its extension, and looks for that game's slots and comment.
void game_set_name(const char* name);
void game_set_default();

void game_reset();

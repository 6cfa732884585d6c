#pragma once

// Which emulated key each button works, and the .kbd file that keeps this for each game.

#include <array>
#include <cstdio>

// Key ids. Those from 0 to 28 are the console's own event codes, and the rest are hot keys.
enum key_id
{
  key_r_set = -3, // in the plain set: while this button is held, the R set applies
  key_l_set = -2,
  key_unassigned = -1,

  key_left_diff_a = 5,
  key_left_diff_b,
  key_right_diff_a,
  key_right_diff_b,
  key_select,
  key_reset,
  key_j0_up,
  key_j0_down,
  key_j0_left,
  key_j0_right,
  key_j0_fire,
  key_j1_up,
  key_j1_down,
  key_j1_left,
  key_j1_right,
  key_j1_fire,
  key_p0_resistance,
  key_p0_fire,
  key_p1_resistance,
  key_p1_fire,

  hotkey_fps = 29,
  hotkey_joy,
  hotkey_render,
  hotkey_load,
  hotkey_save,
  hotkey_reset,
  hotkey_auto_fire,
  hotkey_faster_fire,
  hotkey_slower_fire,
  hotkey_screenshot,
  key_count
};

// The keys' names, by id.
extern const char* const key_table[key_count];

inline bool key_is_hot(int id)
{
  return id >= hotkey_fps && id < key_count;
}

// A set's entries. The first thirteen are in the order of the button bits; the d-pad uses the last
// four instead of the first four, unless psp_reverse_analog is on.
enum mapping_index
{
  map_up,
  map_right,
  map_down,
  map_left,
  map_x,
  map_a,
  map_b,
  map_y,
  map_select,
  map_start,
  map_ltrigger,
  map_rtrigger,
  map_joy_fire,
  map_joy_up,
  map_joy_right,
  map_joy_down,
  map_joy_left,
  map_count
};

enum mapping_set
{
  set_plain,
  set_l,
  set_r,
  set_count
};

// A file may put any number into an entry.
using mapping_table = std::array<std::array<int, map_count>, set_count>;

extern mapping_table mapping_sets;
extern int l_set_active;
extern int r_set_active;

void mapping_reset();

// Gives every entry whose default is a hot key that default back.
int mapping_restore_hotkeys();

// Loading and writing answer 0, or 1 on failure. What a file leaves out takes its default.
int keymap_load(const char* path);
int keymap_write(const char* path);
void keymap_parse(std::FILE* file);

// A game without a file keeps the mapping that is in force.
void keymap_load_game();
int keymap_save_game();

// The console switch that a code of the on-screen keyboard works, or -1.
int vkeyboard_code_to_key(int code);

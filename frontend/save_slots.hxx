#pragma once

// The current game's five save slots, each a state file and a small picture. The operations answer
// 0 for success.

#include <optional>
#include <string>

extern int current_slot; // the one that the main menu and the hot keys work on

int slot_save(int slot);
int slot_load(int slot);
int slot_delete(int slot);
int slot_save_state(const char* path);

int slot_save_current();
int slot_load_current(); // -1 when the slot is empty

// Finds out which slots are used, and loads their pictures.
void slots_scan();

// A slot's files are named "sav_GAME_N".
struct slot_name
{
  std::string game;
  char number;
};
std::optional<slot_name> slot_parse_name(const std::string& name);

// The file browser's pictures of all games. thumb_load_for() takes the name of a cartridge file,
// and answers 1 when browser_thumbnail now holds a picture from one of its slots.
void thumb_list_scan();
int thumb_load_for(const char* file);

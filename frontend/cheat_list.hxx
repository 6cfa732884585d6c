#pragma once

// The player's own list of known cheats, a free text whose useful lines read "80-FF Comment".

#include <string>

std::string cheat_list_path();

// Reads the list, unless it is in memory already.
void cheat_list_load();
void cheat_list_forget();

void cheat_list_draw();

// Shows the list. 1 when the player chose a line, which is now the cheat in that slot; else 0.
int cheat_list_import(int slot);

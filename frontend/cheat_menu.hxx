#pragma once

// Searches memory for cheats, and edits the game's ten; every change applies at once. Answers 1.
int cheat_menu();

void cheat_menu_draw();
void cheat_menu_edit_list();
void cheat_menu_save();

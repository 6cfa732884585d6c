#pragma once

// Edits a copy of the game's settings. Answers 1.
int settings_menu();

void settings_menu_draw();

// Puts the defaults in force at once, and says so.
void settings_menu_reset();

// Ends the program if the player confirms; otherwise answers 0.
int settings_menu_confirm_exit();

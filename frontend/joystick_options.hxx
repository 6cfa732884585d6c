#pragma once

// How the buttons drive the console's controllers, and the .joy file that keeps it for each game.
// Loading and saving answer 0, or 1 on failure.

#include <cstdio>

constexpr int max_auto_fire_period = 19;

// Sends nothing to the console.
void joystick_defaults();

int joystick_load(const char* path);
int joystick_save(const char* path);
void joystick_parse(std::FILE* file);

// A game without a file keeps the options that are in force.
void joystick_load_game();
int joystick_save_game();

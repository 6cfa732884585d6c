#pragma once

// Starts a cartridge image, or the first one in a ZIP archive, with the game's own files. Answers
// 0, or 1 with the game's name and files as they were.
int game_load_rom(const char* path, int is_zip);

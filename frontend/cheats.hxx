#pragma once

// The current game's ten cheats and their .cht file.

#include <string>

#include "frontend/front_state.hxx"

cheat_entry cheat_make(uInt8 status, uInt16 address, uInt8 value, const std::string& comment);

// Pokes the enabled ones; done on every frame.
void cheats_apply();

void cheats_clear();

// They clear the cheats first, also when the file cannot be read, and always answer 0.
int cheats_read(const char* path);
int cheats_read_file(const char* path);
int cheats_load();

// 0, or 1 on failure.
int cheats_save();

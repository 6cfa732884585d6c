#pragma once

// Which games have a file in one of the per-game folders. The file browser asks this for every name
// it highlights, so the folder is read once beforehand.

#include <map>
#include <string>

// One path for each game, by the game's name in capitals.
using game_file_list = std::map<std::string, std::string>;

// `game_of` takes a file's name without its extension and answers its game, or nothing.
game_file_list game_files_scan(const std::string& folder, const std::string& extension,
                               std::string (*game_of)(const std::string& name));

// The path for the game of that cartridge file; empty when there is none.
std::string game_files_find(const game_file_list& list, const std::string& cartridge);

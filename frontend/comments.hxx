#pragma once

// The player's own notes on each game.

#include <string>

std::string comment_path(); // the current game's

// Tells that a text file was written or removed; it matters when it is the game's comment.
void comment_note_file(const char* path, bool exists);

// For the file browser. comment_first_line() takes the name of a cartridge file, and answers null
// or a text that stays valid until the next call.
void comment_list_scan();
const char* comment_first_line(const char* file);

#pragma once

// Finds where a game keeps a number: the addresses that held one value at a snapshot and hold
// another now. Only the console's RAM is looked at, each byte at one address.

#include <vector>

#include "common/Types.hxx"

// No more can become cheats, so no more are kept.
constexpr int max_kept_matches = 10;

extern uInt8 cheat_scan_old;
extern uInt8 cheat_scan_new;

// What the last search found: how many, and the lowest of them.
extern int cheat_match_count;
extern std::vector<uInt16> cheat_matches;

// The snapshot outlasts resets and changes of game.
bool cheat_has_snapshot();
void cheat_take_snapshot();
void cheat_search();

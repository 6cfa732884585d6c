#pragma once

// The pictures of a keyboard skin, three for each set of vkeyboard_chars.
// clang-format off
inline constexpr const char* vkeyboard_sheet_files[12] = {
  // centre selected  another selected  highlight tiles
  "/keys.png",        "/keys_t.png",    "/keys_s.png",
  "/keys_c.png",      "/keys_c_t.png",  "/keys_s_c.png",
  "/nums.png",        "/nums_t.png",    "/nums_s.png",
  "/nums_c.png",      "/nums_c_t.png",  "/nums_s_c.png",
};
// clang-format on

// The keyboard is a square. A highlight sheet holds 3x3 tiles side by side; on the keyboard they
// lie one step apart, and so overlap.
inline constexpr int vkeyboard_size = 150;
inline constexpr int vkeyboard_tile_size = 64;
inline constexpr int vkeyboard_tile_step = 43;

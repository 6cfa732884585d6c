/*
 * Holds three sets of button entries and moves them between the defaults, a game's .kbd file and
 * memory. The default table follows the order of mapping_index, and one list of pointers into
 * mapping_sets serves reading and writing alike. During play the input code looks up a button
 * here, with the two flags choosing the set.
 */
#include "frontend/key_mapping.hxx"

#include "frontend/files.hxx"
#include "frontend/vkeyboard_chars.hxx"

namespace {

// clang-format off
constexpr struct
{
  // Also the entry's key in the file, after the set's prefix.
  const char* name;
  // In play a negative plain entry overrides the other two columns, so a set switch works only
  // from the first column.
  int keys[set_count];
} mapping_defaults[map_count] = {
  //             plain             L held           R held
  {"UP",        {key_j1_up,        key_j1_up,       key_j1_up}},
  {"RIGHT",     {key_j1_right,     key_j1_right,    hotkey_faster_fire}},
  {"DOWN",      {key_j1_down,      key_j1_down,     key_j1_down}},
  {"LEFT",      {key_j1_left,      key_j1_left,     hotkey_slower_fire}},
  {"X",         {key_reset,        hotkey_load,     key_reset}},
  {"A",         {key_select,       hotkey_render,   key_select}},
  {"B",         {key_j0_fire,      hotkey_save,     hotkey_auto_fire}},
  {"Y",         {key_right_diff_a, hotkey_fps,      key_right_diff_b}},
  {"SELECT",    {key_unassigned,   key_unassigned,  key_unassigned}},
  {"START",     {key_unassigned,   key_unassigned,  key_unassigned}},
  {"LTRIGGER",  {key_l_set,        key_l_set,       key_l_set}},
  {"RTRIGGER",  {key_r_set,        key_r_set,       key_r_set}},
  {"JOY_FIRE",  {key_j0_fire,      key_j0_fire,     key_j0_fire}},
  {"JOY_UP",    {key_j0_up,        key_j0_up,       key_j0_up}},
  {"JOY_RIGHT", {key_j0_right,     key_j0_right,    key_j0_right}},
  {"JOY_DOWN",  {key_j0_down,      key_j0_down,     key_j0_down}},
  {"JOY_LEFT",  {key_j0_left,      key_j0_left,     key_j0_left}},
};

// Console switches only; a code without a row here, such as vkey_select, works no key.
constexpr struct
{
  int id;
  int code;
} vkeyboard_code_table[] = {
  {key_left_diff_a,  vkey_left_diff_a},    {key_left_diff_b,  vkey_left_diff_b},
  {key_right_diff_a, vkey_right_diff_a},   {key_right_diff_b, vkey_right_diff_b},
  {key_select,       vkey_console_select}, {key_reset,        vkey_console_reset},
};
// clang-format on

template <typename Filter>
void restore_defaults(Filter is_restored)
{
  // The filter looks at the default, not at what the entry holds now. With key_is_hot seven
  // entries pass, among them B, which becomes a save in the L set and the auto-fire switch in the
  // R set.
  for (int set = 0; set < set_count; ++set) {
    for (int index = 0; index < map_count; ++index) {
      if (const int key = mapping_defaults[index].keys[set]; is_restored(key))
        mapping_sets[set][index] = key;
    }
  }
}

std::vector<file_key> stored_entries()
{
  // The entry UP is stored as UP, L_UP and R_UP.
  const std::string prefixes[set_count] = {"", "L_", "R_"};
  std::vector<file_key> keys;
  for (int set = 0; set < set_count; ++set) {
    for (int index = 0; index < map_count; ++index)
      keys.push_back({prefixes[set] + mapping_defaults[index].name, &mapping_sets[set][index]});
  }
  return keys;
}

} // namespace

// clang-format off
const char* const key_table[key_count] = {
  "None", "On", "Off",
  "Color", "B&W", "LDiffA", "LDiffB", "RDiffA", "RDiffB", "Select", "Reset",
  "J0_Up", "J0_Down", "J0_Left", "J0_Right", "J0_Fire",
  "J1_Up", "J1_Down", "J1_Left", "J1_Right", "J1_Fire",
  "P0_Resistance", "P0_Fire", "P1_Resistance", "P1_Fire",
  "P2_Resistance", "P2_Fire", "P3_Resistance", "P3_Fire",
  "C_FPS", "C_JOY", "C_RENDER", "C_LOAD", "C_SAVE", "C_RESET",
  "C_AUTOFIRE", "C_INCFIRE", "C_DECFIRE", "C_SCREEN",
};
// clang-format on

mapping_table mapping_sets;
// Pressing one set switch clears the other's flag, and releasing either clears both.
int l_set_active = 0;
int r_set_active = 0;

void mapping_reset()
{
  restore_defaults([](int) { return true; });
}

int mapping_restore_hotkeys()
{
  restore_defaults(key_is_hot);
  return 0;
}

int keymap_load(const char* path)
{
  // Done before the file is opened, so that a held set ends even when the load fails.
  l_set_active = r_set_active = 0;
  const file_handle file = file_open(path);
  if (!file)
    return 1;
  keymap_parse(file.get());
  return 0;
}

int keymap_write(const char* path)
{
  return write_keys(path, stored_entries());
}

void keymap_parse(std::FILE* file)
{
  // The reset comes only once a file is open, or a game without one would lose the mapping in
  // force.
  mapping_reset();
  read_keys(file, stored_entries());
}

void keymap_load_game()
{
  keymap_load(game_file_path("kbd").c_str());
}

int keymap_save_game()
{
  return keymap_write(game_file_path("kbd").c_str());
}

int vkeyboard_code_to_key(int code)
{
  for (const auto& row : vkeyboard_code_table) {
    if (row.code == code)
      return row.id;
  }
  return key_unassigned;
}

/*
 * Edits a copy of the three mapping sets, one set on screen at a time. Rows change the copy by
 * d-pad or through the on-screen keyboard, and apply makes it the mapping in force. Loading,
 * restoring hot keys and resetting work on mapping_sets instead and then refresh the copy, so
 * edits not yet applied are lost there. While the keyboard is up, shortcut hands it the buttons.
 */
#include "frontend/keymap_menu.hxx"

#include "frontend/file_types.hxx"
#include "frontend/key_mapping.hxx"
#include "frontend/menu.hxx"
#include "frontend/stepping.hxx"
#include "frontend/text_helpers.hxx"
#include "frontend/vkeyboard.hxx"

namespace {

// The entries that the button rows edit, from the third item on.
constexpr int first_button_item = 2;
constexpr struct
{
  const char* text;
  mapping_index index;
} button_rows[] = {
    {"Up       :", map_up},       {"Down     :", map_down},     {"Left     :", map_left},
    {"Right    :", map_right},    {"B        :", map_b},        {"Y        :", map_y},
    {"X        :", map_x},        {"A        :", map_a},        {"LTrigger :", map_ltrigger},
    {"RTrigger :", map_rtrigger}, {"JoyFire  :", map_joy_fire}, {"JoyUp    :", map_joy_up},
    {"JoyDown  :", map_joy_down}, {"JoyLeft  :", map_joy_left}, {"JoyRight :", map_joy_right},
};

extern const menu_screen menu;
int keymap_menu_item = 17; // "Load Keyboard"
int keymap_menu_set = set_plain;
mapping_table edited;
bool keyboard_shown = false;

// Null when the highlight is not on a button row.
int* highlighted_entry()
{
  // The type is unsigned, so items 0 and 1 wrap round to huge rows and fail the test too. Item 2
  // is row 0, and item 17 is row 15, one past the last.
  const std::size_t row = keymap_menu_item - first_button_item;
  return row < std::size(button_rows) ? &edited[keymap_menu_set][button_rows[row].index] : nullptr;
}

// A button that chooses a set keeps that meaning inside the other sets.
void mirror_set_switches()
{
  for (int index = 0; index < map_count; ++index) {
    if (const int key = edited[set_plain][index]; key == key_l_set || key == key_r_set)
      edited[set_l][index] = edited[set_r][index] = key;
  }
}

void apply()
{
  // Repeated here, since a switch may have been edited after the last change of set.
  mirror_set_switches();
  mapping_sets = edited;
}

std::string skin_text()
{
  const std::string& name = vkeyboard_skin_names[vkeyboard_skin];
  // Cuts at the first slash and at 29 characters; without a slash, find gives npos and the limit
  // decides.
  return name.substr(0, std::min<std::size_t>(name.find('/'), 29));
}

std::string set_text()
{
  const char* const names[set_count] = {"standard", "left", "right"};
  return names[keymap_menu_set];
}

std::string key_text(int key)
{
  switch (key) {
  case key_unassigned: return "UNASSIGNED";
  case key_l_set: return "L MAPPING";
  case key_r_set: return "R MAPPING";
  // A number from a file that belongs to no key is shown as it is, such as KEY 300.
  default: return key >= 0 && key < key_count ? key_table[key] : "KEY " + std::to_string(key);
  }
}

// The choice rests on a skin that does not load, so that the next step gets past it.
void step_skin(bool up)
{
  step_around(vkeyboard_skin, up, 0, vkeyboard_skin_last);
  if (!vkeyboard_reload_skin())
    menu_report_load(menu, false);
}

void step_set(bool up)
{
  step_around(keymap_menu_set, up, set_plain, set_r);
  // The set now on screen must already show the switches just chosen in the plain one.
  mirror_set_switches();
}

menu_next step_entry(uInt32 button)
{
  // The range takes in the three negative ids, so it runs from -3 to 38.
  if (button & buttons_dpad)
    step_around(*highlighted_entry(), button == BUTTON_RIGHT, key_r_set, key_count - 1);
  return menu_stay;
}

void load()
{
  // The copy is renewed whatever the answer, so edits are dropped even if nothing was loaded.
  menu_request_file(menu, FILE_TYPE_KBD);
  edited = mapping_sets;
  keymap_menu_set = set_plain;
}

void save()
{
  // The file is written from mapping_sets, not from the copy.
  apply();
  menu_report_save(menu, keymap_save_game() == 0);
}

void set_hotkeys()
{
  menu_message(menu, "Set Hotkeys !", colour_warning);
  mapping_restore_hotkeys();
  edited = mapping_sets;
}

void reset()
{
  menu_message(menu, "Reset Keyboard !", colour_warning);
  mapping_reset();
  edited = mapping_sets;
}

void show_keyboard(uInt32 buttons)
{
  // type_on_keyboard writes through this pointer without a test, so a button row must be
  // highlighted first.
  if (!highlighted_entry())
    keymap_menu_item = first_button_item;
  vkeyboard_begin(buttons);
  keyboard_shown = true;
}

menu_next type_on_keyboard(uInt32 buttons)
{
  const int code = vkeyboard_read_key(buttons, 0);
  if (vkeyboard_closes(code)) {
    keyboard_shown = false;
    buttons_wait_release();
    return menu_stay_ready;
  }
  // A code that works no switch gives -1 and leaves the entry alone.
  if (const int key = vkeyboard_code_to_key(code); key >= 0)
    *highlighted_entry() = key;
  return menu_stay;
}

std::optional<menu_next> shortcut(uInt32 buttons)
{
  if (keyboard_shown)
    return type_on_keyboard(buttons);

  if (buttons & buttons_shoulders) {
    // The left trigger steps back, even with the right one held.
    step_set(!(buttons & BUTTON_LTRIGGER));
    buttons_wait_release();
    return menu_stay_ready;
  }
  if (!(buttons & BUTTON_START) || buttons & (BUTTON_UP | BUTTON_DOWN | BUTTON_Y | BUTTON_SELECT))
    return std::nullopt;
  show_keyboard(buttons);
  return menu_stay;
}

// The keyboard must also see the buttons go up.
uInt32 next_word(button_state& previous)
{
  return buttons_next_word(previous);
}

void draw_with_keyboard()
{
  keymap_menu_draw();
  if (keyboard_shown) {
    vkeyboard_place(-10, -50);
    vkeyboard_draw();
  }
}

std::vector<menu_item> make_items()
{
  std::vector<menu_item> items = {
      {"Skin     :", 5, skin_text, steps(step_skin)},
      {"Mapping  :", 15, set_text, steps(step_set), colour_green},
  };
  for (const auto& row : button_rows) {
    // The function outlives this loop, but `row` refers to a static table, so the reference stays
    // good. The set is read anew at each call, which lets one row serve all three sets.
    const auto value = [&row] {
      return text_pad(key_text(edited[keymap_menu_set][row.index]), 12);
    };
    items.push_back({row.text, items.back().y + line_height, value, step_entry});
  }
  items.insert(items.end(), {
                                {"Load Keyboard", 185, {}, runs(load, menu_stay_ready)},
                                {"Save Keyboard", 195, {}, runs(save)},
                                {"Set Hotkeys", 205, {}, runs(set_hotkeys)},
                                {"Reset Keyboard", 215, {}, runs(reset)},
                                {"Back to Menu", 225, {}, runs(apply, menu_leave)},
                            });
  return items;
}

const std::vector<menu_item> items = make_items();

// clang-format off
const menu_screen menu = {items, keymap_menu_item, 116, {180, 80},
                          draw_with_keyboard, next_word, shortcut, apply};
// clang-format on

} // namespace

void keymap_menu()
{
  // The copy starts afresh at each visit, while keymap_menu_set still names the set shown last.
  edited = mapping_sets;
  menu_run(menu);
}

void keymap_menu_draw()
{
  menu_draw_plain(menu);
}

#include "frontend/input.hxx"

#include <utility>

#include "frontend/buttons.hxx"
#include "frontend/cheats.hxx"
#include "frontend/hotkeys.hxx"
#include "frontend/key_mapping.hxx"
#include "frontend/main_menu.hxx"
#include "frontend/screen.hxx"
#include "frontend/stepping.hxx"
#include "frontend/vkeyboard.hxx"
#include "port/CoreBridge.hxx"

namespace {

constexpr int button_count = map_joy_fire + 1;
constexpr int no_key = 0; // "None"

constexpr uInt32 us_per_second = 1000000;
constexpr uInt32 hotkey_interval_us = us_per_second;
constexpr uInt32 typed_key_hold_us = 300000;

// Resistances.
constexpr int paddle_lowest = 10000;
constexpr int paddle_centre = 500000;
constexpr int paddle_highest = 1000000;
constexpr int paddle_step_per_speed = 10000;

bool first_call = true;
button_state last_scan;
uInt32 pressed_buttons = 0;  // seen going down and not yet acted on
uInt32 released_buttons = 0; // likewise going up

// Whatever holds a key down remembers which, and releases exactly that one. The mapping, the set
// and the player may all have changed in between.
int mapping_current[button_count] = {};
int auto_fire_key = no_key;
int typed_key = no_key;

int paddle_resistance[2] = {paddle_centre, paddle_centre};
uInt32 auto_fire_toggle_us = 0xFFFFFFFF;
uInt32 last_hotkey_us = 0;
uInt32 typed_key_us = 0;
bool keyboard_shown = false;

int mapping_index_of(int button)
{
  return button <= map_left && !frontend.psp_reverse_analog ? button + map_joy_up : button;
}

int for_active_player(int id)
{
  const bool moves = frontend.active_joystick && id >= key_j0_up && id <= key_j0_fire;
  return moves ? id + key_j1_up - key_j0_up : id;
}

void input_send_key(int id, int pressed)
{
  if (key_is_hot(id)) {
    if (pressed && last_scan.time_us - last_hotkey_us > hotkey_interval_us) {
      last_hotkey_us = last_scan.time_us;
      hotkey_action(id);
    }
  } else if (id == key_l_set || id == key_r_set) {
    l_set_active = pressed && id == key_l_set;
    r_set_active = pressed && id == key_r_set;
  } else if (id > no_key && id < key_count) {
    core_set_event(id, pressed);
    if (id == key_j0_fire || id == key_j1_fire) // the same player's paddle has a button too
      core_set_event(id == key_j0_fire ? key_p0_fire : key_p1_fire, pressed);
  }
}

void release_key(int& held)
{
  input_send_key(std::exchange(held, no_key), 0);
}

void press_key(int& held, int id)
{
  held = for_active_player(id);
  input_send_key(held, 1);
}

// For when the menu or the keyboard takes the buttons away, and will see their releases itself.
void suspend_play()
{
  for (int& held : mapping_current)
    release_key(held);
  release_key(auto_fire_key);
  input_reset();
  last_scan.buttons = 0;
}

void open_main_menu()
{
  suspend_play();
  main_menu();
}

void show_keyboard()
{
  vkeyboard_begin(last_scan.buttons);
  suspend_play();
  keyboard_shown = true;
}

void input_vkeyboard_step()
{
  button_state state;
  buttons_read(&state);
  const int code = vkeyboard_read_key(state.buttons, state.time_us);
  const int key = vkeyboard_code_to_key(code);

  // A typed switch stays pressed long enough for any game to notice.
  if (key >= 0 || vkeyboard_closes(code) || state.time_us - typed_key_us > typed_key_hold_us)
    release_key(typed_key);

  if (key >= 0) {
    typed_key_us = state.time_us;
    press_key(typed_key, key);
  } else if (vkeyboard_closes(code)) {
    keyboard_shown = false;
    screen_fill(0); // nothing else draws beside the game's picture
    if (code == vkey_select)
      open_main_menu();
    buttons_wait_release();
  }
}

void input_move_paddle(int id)
{
  id = for_active_player(id);
  const bool left = id == key_j0_left || id == key_j1_left;
  const bool right = id == key_j0_right || id == key_j1_right;
  if (!frontend.atari_paddle_enable || !(left || right))
    return;

  constexpr int fastest = paddle_highest / paddle_step_per_speed; // all the way in one frame
  const int step =
      std::clamp(frontend.atari_paddle_speed, -fastest, fastest) * paddle_step_per_speed;
  const int paddle = id >= key_j1_up;
  step_clamped(paddle_resistance[paddle], left ? step : -step, paddle_lowest, paddle_highest);
  core_set_analog_event(paddle ? key_p1_resistance : key_p0_resistance, paddle_resistance[paddle]);
}

void step_auto_fire(uInt32 now_us)
{
  const uInt32 toggles_per_second = uInt32(std::max(frontend.atari_auto_fire_period, 0)) + 1;
  if (now_us - auto_fire_toggle_us <= us_per_second / toggles_per_second)
    return;

  auto_fire_toggle_us = now_us;
  if (frontend.auto_fire_state)
    press_key(auto_fire_key, key_j0_fire);
  else
    release_key(auto_fire_key);
  toggle(frontend.auto_fire_state);
}

void input_scan_buttons()
{
  const uInt32 before = last_scan.buttons;
  buttons_read(&last_scan);
  pressed_buttons = last_scan.buttons & ~before;
  released_buttons = before & ~last_scan.buttons;

  if (frontend.auto_fire_enable)
    step_auto_fire(last_scan.time_us);
  for (int button = 0; button < button_count; ++button) {
    if (last_scan.buttons >> button & 1)
      input_paddle_for_button(button);
  }
}

// Only the plain set says which buttons choose another set.
int key_for(int index)
{
  const int plain = mapping_sets[set_plain][index];
  if (plain < 0)
    return plain;
  const int set = l_set_active ? set_l : r_set_active ? set_r : set_plain;
  return std::max(mapping_sets[set][index], no_key);
}

void input_button_event(int button, int pressed)
{
  if (!pressed)
    release_key(mapping_current[button]);
  else if (button == map_start)
    show_keyboard();
  else if (button == map_select)
    open_main_menu();
  else
    press_key(mapping_current[button], key_for(mapping_index_of(button)));
}

// An event may open the menu, which clears the edges that are left.
void act_on_edges(uInt32& edges, int pressed)
{
  for (int button = 0; button < button_count; ++button) {
    if (edges >> button & 1)
      input_button_event(button, pressed);
  }
  edges = 0;
}

} // namespace

// A release waits for the next frame, so that the game sees even the shortest press.
int input_update_frame()
{
  if (std::exchange(first_call, false)) {
    open_main_menu();
    return 0;
  }

  cheats_apply();
  if (keyboard_shown) {
    input_vkeyboard_step();
    return 0;
  }
  act_on_edges(released_buttons, 0);
  input_scan_buttons();
  act_on_edges(pressed_buttons, 1);
  return 0;
}

int vkeyboard_is_shown()
{
  return keyboard_shown;
}

void input_set_auto_fire(int enable)
{
  frontend.auto_fire_enable = enable;
  frontend.auto_fire_state = 0;
  release_key(auto_fire_key);
}

void input_reset_edges()
{
  paddle_resistance[0] = paddle_resistance[1] = paddle_centre;
  pressed_buttons = released_buttons = 0;
}

void input_reset()
{
  input_reset_edges();
  l_set_active = r_set_active = 0;
}

void input_paddle_for_button(int button)
{
  input_move_paddle(mapping_sets[set_plain][mapping_index_of(button)]);
}

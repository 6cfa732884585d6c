/*
 * Lets the player edit the joystick options in `edited`, so that the record changes only when
 * apply runs or when a file or the defaults replace it. After those last two the copy is taken
 * anew, or the next apply would put the old values back. Saving applies first, because the file is
 * written from the record.
 */
#include "frontend/joystick_menu.hxx"

#include "frontend/file_types.hxx"
#include "frontend/front_state.hxx"
#include "frontend/input.hxx"
#include "frontend/joystick_options.hxx"
#include "frontend/menu.hxx"
#include "frontend/stepping.hxx"

namespace {

constexpr int highest_paddle_speed = 3;

// Declared ahead, as the actions below need the screen that is built from them.
extern const menu_screen menu;
int joystick_menu_item = 6; // "Load joystick"

struct
{
  int player, swapped, period, auto_fire, paddles, paddle_speed;
} edited;

void take_copy()
{
  edited = {frontend.active_joystick,        frontend.psp_reverse_analog,
            frontend.atari_auto_fire_period, frontend.auto_fire_enable,
            frontend.atari_paddle_enable,    frontend.atari_paddle_speed};
}

// No key is down while a menu is open, so a change of player leaves none behind.
void apply()
{
  frontend.active_joystick = edited.player;
  frontend.psp_reverse_analog = edited.swapped;
  frontend.atari_auto_fire_period = edited.period;
  frontend.atari_paddle_enable = edited.paddles;
  frontend.atari_paddle_speed = edited.paddle_speed;
  // Setting it without a change would release a shot in progress and restart the toggling.
  if (edited.auto_fire != frontend.auto_fire_enable)
    input_set_auto_fire(edited.auto_fire);
}

void load()
{
  // If the request does not succeed, the edits stay as they are.
  if (menu_request_file(menu, FILE_TYPE_JOY))
    take_copy();
}

void save()
{
  apply();
  menu_report_save(menu, joystick_save_game() == 0);
}

void reset()
{
  menu_message(menu, "Reset joystick !", colour_warning);
  // The defaults go straight into the record, so the reset holds without an apply.
  joystick_defaults();
  take_copy();
}

std::string player_text()
{
  return edited.player ? "player 2" : "player 1";
}

std::string period_text()
{
  // Shown one higher than stored, so 10 reads as 11. The wider type keeps the largest int, which a
  // file may hold, from overflowing.
  return std::to_string(Int64(edited.period) + 1);
}

void step_period(bool up)
{
  // On screen these limits read as 1 and 20.
  step_within(edited.period, up, 0, max_auto_fire_period);
}

void step_paddle_speed(bool up)
{
  step_around(edited.paddle_speed, up, 1, highest_paddle_speed);
}

std::optional<menu_next> shortcut(uInt32 buttons)
{
  // The right trigger resets the options and leaves, whatever item is highlighted.
  if (!(buttons & BUTTON_RTRIGGER))
    return std::nullopt;
  reset();
  return menu_leave;
}

// clang-format off
const std::vector<menu_item> items = {
  {"Active Joystick    :", 15, player_text,                      toggles(edited.player)},
  {"Swap Analog/Cursor :", 25, show_yes_no(edited.swapped),      toggles(edited.swapped)},
  {"Auto fire period   :", 35, period_text,                      steps(step_period)},
  {"Auto fire mode     :", 45, show_yes_no(edited.auto_fire),    toggles(edited.auto_fire)},
  {"Atari paddle       :", 55, show_yes_no(edited.paddles),      toggles(edited.paddles)},
  {"Atari paddle speed :", 65, show_number(edited.paddle_speed), steps(step_paddle_speed)},

  {"Load joystick",   85, {}, runs(load, menu_stay_ready)},
  {"Save joystick",   95, {}, runs(save, menu_stay_ready)},
  {"Reset joystick", 105, {}, runs(reset)},

  {"Back to Menu",   125, {}, runs(apply, menu_leave)},
};

const menu_screen menu = {items, joystick_menu_item, 180, {180, 80},
                          joystick_menu_draw, buttons_next_press, shortcut, apply};
// clang-format on

} // namespace

int joystick_menu()
{
  take_copy();
  return menu_run(menu);
}

void joystick_menu_draw()
{
  menu_draw_plain(menu);
}

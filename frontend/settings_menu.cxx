/*
 * Runs the settings screen on edited, a working copy of the settings in force. The upper items
 * show and step the copy's fields, and apply() puts the copy in force, for instance before a save.
 * Loading and resetting change the settings themselves, so both refresh the copy afterwards.
 */
#include "frontend/settings_menu.hxx"

#include "frontend/cpu_clock.hxx"
#include "frontend/file_types.hxx"
#include "frontend/game_settings.hxx"
#include "frontend/menu.hxx"
#include "frontend/stepping.hxx"

namespace {

constexpr int highest_speed_limit = 60;
constexpr int clock_step_mhz = 10;

// Declared ahead because load() and save() need it, while its item table needs them.
extern const menu_screen menu;
// The index counts from zero over the item table, so a new line above that item means changing the
// number.
int settings_menu_item = 7; // "Load settings"
game_settings edited;

void apply()
{
  settings_apply(edited);
}

void load()
{
  // Without the fresh copy, apply() on leaving would put the old values back over the loaded ones.
  if (menu_request_file(menu, FILE_TYPE_SET))
    edited = settings_current();
}

void save()
{
  // settings_save() takes no argument, so the copy has to be in force first.
  apply();
  menu_report_save(menu, settings_save() == 0);
}

std::string limit_text()
{
  return edited.atari_speed_limiter > 0 ? std::to_string(edited.atari_speed_limiter) + " fps"
                                        : "no";
}

// An unknown mode is drawn as the simple one.
std::string flicker_text()
{
  switch (edited.atari_flicker_mode) {
  case FLICKER_NONE: return "none";
  case FLICKER_AVERAGE: return "average";
  case FLICKER_PHOSPHOR: return "phosphor";
  default: return "simple";
  }
}

void step_limit(bool up)
{
  // Zero stands for no limit: stepping up from 60 gives 0, shown as "no", and stepping down from 0
  // gives 60.
  step_around(edited.atari_speed_limiter, up, 0, highest_speed_limit);
}

void step_skip(bool up)
{
  step_clamped(edited.psp_skip_max_frame, up ? 1 : -1, 0, max_skipped_frames);
}

void step_render(bool)
{
  edited.atari_render_mode = 0; // the only one
}

void step_flicker(bool up)
{
  step_around(edited.atari_flicker_mode, up, FLICKER_NONE, FLICKER_PHOSPHOR);
}

void step_clock(bool up)
{
  step_clamped(edited.psp_cpu_clock, up ? clock_step_mhz : -clock_step_mhz, clock_lowest_mhz,
               clock_highest_mhz);
}

std::optional<menu_next> shortcut(uInt32 buttons)
{
  if (!(buttons & BUTTON_RTRIGGER))
    return std::nullopt;
  settings_menu_reset();
  return menu_leave;
}

// clang-format off
const std::vector<menu_item> items = {
  {"Sound enable       :", 15, show_yes_no(edited.atari_snd_enable),   toggles(edited.atari_snd_enable)},
  {"Display fps        :", 25, show_yes_no(edited.atari_view_fps),     toggles(edited.atari_view_fps)},
  {"Speed limiter      :", 35, limit_text,                             steps(step_limit)},
  {"Skip frame         :", 45, show_number(edited.psp_skip_max_frame), steps(step_skip)},
  {"Render mode        :", 55, "normal",                               steps(step_render)},
  {"Flicker mode       :", 65, flicker_text,                           steps(step_flicker)},
  {"Clock frequency    :", 75, show_number(edited.psp_cpu_clock),      steps(step_clock)},

  {"Load settings",   95, {}, runs(load, menu_stay_ready)},
  {"Save settings",  105, {}, runs(save, menu_stay_ready)},
  {"Reset settings", 115, {}, runs(settings_menu_reset)},

  {"Back to Menu",   135, {}, runs(apply, menu_leave)},
};

const menu_screen menu = {items, settings_menu_item, 180, {170, 110},
                          settings_menu_draw, buttons_next_press_slowly, shortcut, apply};
// clang-format on

} // namespace

int settings_menu()
{
  edited = settings_current();
  return menu_run(menu);
}

void settings_menu_draw()
{
  menu_draw_plain(menu);
}

void settings_menu_reset()
{
  menu_message(menu, "Reset Settings !", colour_warning);
  settings_defaults();
  // The copy must follow, or a later apply() would undo the reset.
  edited = settings_current();
}

int settings_menu_confirm_exit()
{
  return menu_confirm_exit(menu);
}

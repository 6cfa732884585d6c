/*
 * Builds the main menu as a table of items and runs it through the shared loop in menu_run, with
 * the sound paused meanwhile. Each action's answer tells the loop whether to stay, to stay with
 * the button ready to act again, or to leave. The three slot items work on the same current_slot,
 * so a slot chosen on one of them is also the one that the others use and whose thumbnail is
 * drawn.
 */
#include "frontend/main_menu.hxx"

#include "frontend/audio.hxx"
#include "frontend/cheat_menu.hxx"
#include "frontend/comments.hxx"
#include "frontend/editor_screen.hxx"
#include "frontend/file_types.hxx"
#include "frontend/front_state.hxx"
#include "frontend/help_viewer.hxx"
#include "frontend/joystick_menu.hxx"
#include "frontend/keymap_menu.hxx"
#include "frontend/menu.hxx"
#include "frontend/pictures.hxx"
#include "frontend/save_slots.hxx"
#include "frontend/settings_menu.hxx"
#include "frontend/stepping.hxx"

namespace {

// The volume steps on every round of the loop. Without a pause, a fast machine would run through
// the whole range during one tap.
constexpr uInt32 volume_step_ms = 40;

// Declared ahead of its definition because the actions below draw their messages on this menu,
// while its table in turn names those actions.
extern const menu_screen menu;
// An index into items, counted from 0, so it has to be changed if an item is put in before "Load
// Rom".
int main_menu_item = 6; // "Load Rom"

menu_next change_volume(uInt32 button)
{
  if (button == BUTTON_RIGHT)
    mixer_volume_up();
  else if (button == BUTTON_LEFT)
    mixer_volume_down();
  platform_delay(volume_step_ms);
  // The loop then forgets the held button, so holding it goes on changing the volume, paced by the
  // delay above.
  return menu_stay_ready;
}

// LEFT and RIGHT choose the slot, and A and B carry the command out.
menu_action on_slot(menu_next (*command)())
{
  return [command](uInt32 button) {
    if (!(button & buttons_dpad))
      return command();
    step_around(current_slot, button == BUTTON_RIGHT, 0, slot_count - 1);
    return menu_stay;
  };
}

// Loading and deleting ask this first and stay in the menu if it fails; saving goes ahead whether
// or not the slot is used.
bool require_used_slot()
{
  const bool used = frontend.slots[current_slot].used;
  if (!used)
    menu_message(menu, "Slot is empty !", colour_notice);
  return used;
}

menu_next load_slot()
{
  if (!require_used_slot())
    return menu_stay;
  const bool loaded = slot_load(current_slot) == 0;
  menu_report_load(menu, loaded);
  // After a failed load the menu stays open, so the player can choose another slot.
  return loaded ? menu_leave : menu_stay;
}

menu_next save_slot_and_report()
{
  menu_report_save(menu, slot_save(current_slot) == 0);
  return menu_stay;
}

menu_next delete_slot()
{
  if (!require_used_slot())
    return menu_stay;
  if (slot_delete(current_slot) == 0)
    menu_message(menu, "File deleted !", colour_notice);
  else
    menu_message(menu, message_delete_failed, colour_warning);
  return menu_stay;
}

menu_next load_rom(uInt32)
{
  return menu_request_file(menu, FILE_TYPE_ROM) ? menu_leave : menu_stay_ready;
}

void reset_console()
{
  game_reset();
  menu_message(menu, "Reset Atari !", colour_warning);
}

menu_action opens(std::function<void()> screen)
{
  return runs(screen, menu_stay_ready);
}

std::string volume_text()
{
  return std::to_string(mixer_get_volume());
}

std::string comment_text()
{
  return frontend.has_comment ? "View comment" : "New comment";
}

std::optional<menu_next> shortcut(uInt32 buttons)
{
  // The triggers are tested as bits, so they work while other buttons are held. With both down,
  // the settings open and nothing is reset.
  if (buttons & BUTTON_LTRIGGER)
    return opens(settings_menu)(buttons);
  if (buttons & BUTTON_RTRIGGER)
    return runs(reset_console, menu_leave)(buttons);
  return std::nullopt;
}

// clang-format off
const std::vector<menu_item> items = {
  {"Save Screenshot :",  15, show_number(frontend.screenshot_index),
                                 runs(screenshot_request, menu_leave)},
  {"Volume          :",  25, volume_text, change_volume},

  {"Load Slot",          45, {}, on_slot(load_slot)},
  {"Save Slot",          55, {}, on_slot(save_slot_and_report)},
  {"Delete Slot",        65, {}, on_slot(delete_slot)},

  {"Help",               85, {}, opens(help_view), colour_green},

  {"Load Rom",          105, {}, load_rom},

  {comment_text,        125, {}, opens(comment_edit)},
  {"Cheats",            135, {}, opens(cheat_menu)},
  {"Keyboard",          145, {}, opens(keymap_menu)},
  {"Joystick",          155, {}, opens(joystick_menu)},
  {"Settings",          165, {}, opens(settings_menu)},

  {"Reset Atari",       185, {}, runs(reset_console, menu_leave)},
  {"Back to Atari",     195, {}, runs([] {}, menu_leave)},

  {"Exit",              215, {}, runs(exit_confirm), colour_warning},
};
// clang-format on

const menu_screen menu = {
    items, main_menu_item, 160, {130, 110}, main_menu_draw, buttons_next_press_slowly, shortcut};

void draw_slots()
{
  for (int slot = 0; slot < slot_count; ++slot) {
    // The rows follow the slot number: slot 3 is drawn at 35 + 10 * 3 = 65.
    menu_draw_text(180, 35 + line_height * slot, frontend.slots[slot].used ? "- used" : "- empty",
                   slot == current_slot ? colour_chosen_slot : colour_item);
  }
  const save_slot& chosen = frontend.slots[current_slot];
  screen_blit_at(220, 125, chosen.thumb_loaded ? chosen.thumbnail : default_thumbnail);
}

} // namespace

int main_menu()
{
  audio_pause();
  menu_run(menu);
  back_fill(0);
  audio_resume();
  return 1;
}

// The background covers the whole screen, so it must come first. Nothing is flipped here, because
// menu_message calls this too and adds its text before the flip.
void main_menu_draw()
{
  menu_background_draw();
  menu_draw_items(menu);
  draw_slots();
  menu_draw_footer();
}

// The table's runs drops this answer and stays in the menu, so declining brings the player back to
// it.
int exit_confirm()
{
  return menu_confirm_exit(menu);
}

void comment_edit()
{
  editor_run(comment_path().c_str());
}

/*
 * Runs any menu from its menu_screen record: draw, flip, read a word of buttons, act on it, until
 * an action or a leaving button ends the loop. The messages and the confirmation draw over the
 * menu and flip by themselves, holding up the loop meanwhile. The functions at the end build the
 * texts and actions that fill the menus' tables.
 */
#include "frontend/menu.hxx"

#include "frontend/file_requester.hxx"
#include "frontend/front_state.hxx"
#include "frontend/pictures.hxx"
#include "frontend/program.hxx"
#include "frontend/stepping.hxx"
#include "frontend/text_drawing.hxx"

namespace {

constexpr int item_x = 50;
constexpr uInt32 message_ms = 1000;

menu_next handle_word(const menu_screen& menu, uInt32 buttons)
{
  if (const auto next = menu.shortcut(buttons))
    return *next;

  // Compared for equality, so an item acts only on a button pressed alone: LEFT together with UP
  // falls through and moves the highlight.
  if (buttons == BUTTON_LEFT || buttons == BUTTON_RIGHT || buttons == BUTTON_A ||
      buttons == BUTTON_B)
    return menu.items[menu.highlighted].act(buttons);

  if (buttons & (BUTTON_UP | BUTTON_DOWN)) {
    // UP wins if both UP and DOWN are down.
    step_around(menu.highlighted, !(buttons & BUTTON_UP), 0, menu.items.size() - 1);
    return menu_stay;
  }
  if (!(buttons & (BUTTON_Y | BUTTON_SELECT)))
    return menu_stay;
  // With Y and SELECT both down, Y wins and the edit copy is not written back.
  if (menu.apply && !(buttons & BUTTON_Y))
    menu.apply();
  return menu_leave;
}

} // namespace

int menu_run(const menu_screen& menu)
{
  // The button that opened the menu must be let go first, or it would act on the highlighted item
  // at once.
  buttons_wait_release();
  button_state previous;
  for (menu_next next = menu_stay; next != menu_leave;) {
    // With the previous word forgotten, a button that is still held counts as a new press.
    if (next == menu_stay_ready)
      previous.buttons = 0;
    menu.draw();
    screen_flip();
    next = handle_word(menu, menu.next_word(previous));
  }
  buttons_wait_release();
  screen_clear_pages();
  return 1;
}

void menu_draw_text(int x, int y, const std::string& text, rgb colour)
{
  text_draw_over(x, y, text.c_str(), screen_colour(colour));
}

void menu_draw_item(const menu_screen& menu, int index, int y)
{
  const menu_item& item = menu.items[index];
  const rgb colour = index == menu.highlighted ? colour_highlight : item.colour;
  menu_draw_text(item_x, y, item.text.get(), colour);
  menu_draw_text(menu.value_x, y, item.value.get(), colour);
}

void menu_draw_items(const menu_screen& menu)
{
  for (std::size_t index = 0; index < menu.items.size(); ++index)
    menu_draw_item(menu, index, menu.items[index].y);
}

void menu_draw_footer()
{
  // "Game: " takes 6 of the 29 characters, which leaves 23 for the name.
  const std::string text = ("Game: " + std::string(frontend.game_name)).substr(0, 29);
  // The start is worked out from the length, so the text ends at x 360 however long it is.
  menu_draw_text(360 - font_width * text.size(), 5, text, {255, 255, 255});
}

void menu_draw_plain(const menu_screen& menu)
{
  help_picture_show();
  menu_draw_items(menu);
  menu_draw_footer();
}

void show_message(point at, const char* text, rgb colour)
{
  menu_draw_text(at.x, at.y, text, colour);
  screen_flip();
  platform_delay(message_ms);
}

void menu_message(const menu_screen& menu, const char* text, rgb colour)
{
  menu.draw();
  show_message(menu.message_at, text, colour);
}

void menu_report_load(const menu_screen& menu, bool loaded)
{
  if (loaded)
    menu_message(menu, "File loaded !", colour_notice);
  else
    menu_message(menu, message_load_failed, colour_warning);
}

void menu_report_save(const menu_screen& menu, bool saved)
{
  if (saved)
    menu_message(menu, "File saved !", colour_notice);
  else
    menu_message(menu, message_save_failed, colour_warning);
}

bool menu_request_file(const menu_screen& menu, int type)
{
  const int result = file_requester(type);
  // A cancelled request gives no message, and answers false just as a failed load does.
  if (result != request_cancelled)
    menu_report_load(menu, result == request_loaded);
  return result == request_loaded;
}

bool confirm_with_b(point at)
{
  menu_draw_text(at.x, at.y, "press B to confirm !", colour_warning);
  screen_flip();
  // The press that led here may still be held, and would otherwise be taken for the answer.
  buttons_wait_release();
  const uInt32 answer = buttons_wait_any();
  // Waits again so that the answering button does not also act on the menu that is returned to.
  buttons_wait_release();
  return answer & BUTTON_B;
}

int menu_confirm_exit(const menu_screen& menu)
{
  menu.draw();
  if (confirm_with_b(menu.message_at)) {
    screen_clear_pages();
    program_quit(0);
  }
  return 0;
}

menu_text show_yes_no(const int& value)
{
  // The lambda refers to the caller's variable and reads it at each drawing, so that variable must
  // outlive the menu. show_number and toggles need the same.
  return [&value] { return value ? "yes" : "no"; };
}

menu_text show_number(const int& value)
{
  return [&value] { return std::to_string(value); };
}

menu_action toggles(int& value)
{
  return runs([&value] { toggle(value); });
}

menu_action steps(std::function<void(bool up)> step)
{
  return [step](uInt32 button) {
    step(button == BUTTON_RIGHT);
    return menu_stay;
  };
}

menu_action runs(std::function<void()> command, menu_next next)
{
  return [command, next](uInt32) {
    command();
    return next;
  };
}

#pragma once

// What all menus share: the loop with its repeat rule, the highlight, messages and leaving. A menu
// is a table of items and a `menu_screen` record that says where it differs.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/buttons.hxx"
#include "frontend/screen.hxx"

constexpr rgb colour_item = {128, 128, 255};
constexpr rgb colour_highlight = {0, 255, 255};
constexpr rgb colour_chosen_slot = {255, 0, 128};
constexpr rgb colour_green = {0, 255, 0};
constexpr rgb colour_notice = {255, 255, 0};
constexpr rgb colour_warning = {255, 0, 0};

constexpr int line_height = 10;

struct point
{
  int x, y;
};

// What the loop does after an action.
enum menu_next
{
  menu_stay,
  menu_stay_ready, // and the same button acts again without the repeat delay
  menu_leave
};

// Takes the button that was pressed alone on the item: LEFT, RIGHT, A or B.
using menu_action = std::function<menu_next(uInt32 button)>;

// A text that is fixed, or is worked out whenever it is drawn.
struct menu_text
{
  menu_text(const char* text = "") : get([text] { return text; }) {}

  template <typename Function, typename = std::invoke_result_t<Function>>
  menu_text(Function text) : get(text)
  {
  }

  std::function<std::string()> get;
};

struct menu_item
{
  menu_text text;
  int y;
  menu_text value;
  menu_action act;
  rgb colour = colour_item;
};

struct menu_screen
{
  const std::vector<menu_item>& items;
  int& highlighted; // keeps its place between visits
  int value_x;
  point message_at;
  void (*draw)();
  uInt32 (*next_word)(button_state& previous);

  // Sees each word first, and answers nothing to leave it to the common rules.
  std::optional<menu_next> (*shortcut)(uInt32 buttons);

  // Writes the menu's edit copy back, if it has one. SELECT does this, and Y does not.
  void (*apply)() = nullptr;
};

// Answers 1.
int menu_run(const menu_screen& menu);

// Drawing. None of these flips.

void menu_draw_text(int x, int y, const std::string& text, rgb colour);
void menu_draw_item(const menu_screen& menu, int index, int y);
void menu_draw_items(const menu_screen& menu);
void menu_draw_footer();

// The help picture, the items and the footer: all there is to most menus.
void menu_draw_plain(const menu_screen& menu);

// Messages. Each is shown for a second; a menu is drawn afresh below it.

void show_message(point at, const char* text, rgb colour);
void menu_message(const menu_screen& menu, const char* text, rgb colour);

constexpr char message_load_failed[] = "Can't load file !";
constexpr char message_save_failed[] = "Can't save file !";
constexpr char message_delete_failed[] = "Can't delete file !";

void menu_report_load(const menu_screen& menu, bool loaded);
void menu_report_save(const menu_screen& menu, bool saved);

// Lets the player pick a file of that type, loads it and tells how that went. True when loaded.
bool menu_request_file(const menu_screen& menu, int type);

// Writes "press B to confirm !" on the screen as it is, and waits for the answer.
bool confirm_with_b(point at);

// Ends the program if the player confirms; otherwise answers 0.
int menu_confirm_exit(const menu_screen& menu);

// The values and actions that many items have.

menu_text show_yes_no(const int& value);
menu_text show_number(const int& value);
menu_action toggles(int& value);

// RIGHT is up; LEFT, A and B are down.
menu_action steps(std::function<void(bool up)> step);

// The same whichever button was pressed.
menu_action runs(std::function<void()> command, menu_next next = menu_stay);

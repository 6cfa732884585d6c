/*
 * Keeps the player's list in memory and lets one line of it become a cheat. cheat_list_import
 * loads the text if needed, then redraws and moves the cursor until a chosen line parses or SELECT
 * leaves. The lines, the cursor and the top row outlast a visit; after cheat_list_forget the next
 * load reads the file again and starts at the top.
 */
#include "frontend/cheat_list.hxx"

#include "frontend/cheats.hxx"
#include "frontend/files.hxx"
#include "frontend/menu.hxx"
#include "frontend/pictures.hxx"
#include "frontend/stepping.hxx"
#include "frontend/text_helpers.hxx"

namespace {

constexpr int max_lines = 8192;
constexpr int page_rows = 22;
constexpr int page_columns = 52;

std::vector<std::string> cheat_list_lines;
int cheat_list_cursor = 0;
int cheat_list_top = 0;

int cheat_list_count()
{
  return cheat_list_lines.size();
}

bool import_line(const std::string& line, int slot)
{
  unsigned long long address, value;
  if (std::sscanf(line.c_str(), "%llx-%llx", &address, &value) != 2)
    return false;
  // In "80-FF Comment" the dash is at 2, the next space at 5 and the comment at 6. Without a space
  // the searches end in npos, which the min below turns into an empty comment.
  const std::size_t comment = line.find_first_not_of(' ', line.find(' ', line.find('-')));
  frontend.cheats[slot] =
      cheat_make(cheat_enabled, address, value, line.substr(std::min(comment, line.size())));
  return true;
}

// Answers false when the buttons are no move.
bool move_cursor(uInt32 buttons)
{
  int step = 0;
  if (buttons & (BUTTON_UP | BUTTON_DOWN))
    step = buttons & BUTTON_UP ? -1 : 1;
  else if (buttons == BUTTON_LEFT || buttons == BUTTON_RIGHT)
    step = buttons == BUTTON_LEFT ? -page_rows : page_rows;

  step_clamped(cheat_list_cursor, step, 0, std::max(cheat_list_count() - 1, 0));
  cheat_list_top = std::clamp(cheat_list_top, cheat_list_cursor - page_rows + 1, cheat_list_cursor);
  return step != 0;
}

} // namespace

std::string cheat_list_path()
{
  return home_path("cheat.txt");
}

void cheat_list_load()
{
  if (!cheat_list_lines.empty())
    return;
  cheat_list_cursor = cheat_list_top = 0;

  const file_handle file = file_open(cheat_list_path());
  // This line fills the list, so the file is not looked for again until cheat_list_forget. It does
  // not parse as a cheat, so choosing it does nothing.
  if (!file)
    cheat_list_lines = {"no cheat file found !"};
  for (std::string line; file && cheat_list_count() < max_lines && read_line(file.get(), line);) {
    if (line.find_first_not_of(' ') != std::string::npos)
      cheat_list_lines.push_back(line);
  }
}

void cheat_list_forget()
{
  cheat_list_lines.clear();
}

void cheat_list_draw()
{
  help_picture_show();
  const int end = std::min(cheat_list_top + page_rows, cheat_list_count());
  for (int line = cheat_list_top; line < end; ++line) {
    menu_draw_text(40, line_height * (line - cheat_list_top),
                   text_pad(cheat_list_lines[line], page_columns),
                   line == cheat_list_cursor ? colour_chosen_slot : colour_item);
  }
}

int cheat_list_import(int slot)
{
  // The press that opened the list has to end first, or the fresh `previous` below would accept it
  // as a choice.
  buttons_wait_release();
  cheat_list_load();

  bool imported = false;
  for (button_state previous; !imported;) {
    cheat_list_draw();
    screen_flip();
    const uInt32 buttons = buttons_next_press(previous);
    buttons_check_quit_chord(buttons);
    if (buttons & BUTTON_SELECT)
      break;
    if (!move_cursor(buttons) && buttons & (BUTTON_A | BUTTON_B) && !cheat_list_lines.empty())
      imported = import_line(cheat_list_lines[cheat_list_cursor], slot);
  }
  buttons_wait_release(); // or the cheat menu would act on the same press
  return imported;
}

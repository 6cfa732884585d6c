/*
 * Keeps the help text in memory as lines and draws a window of up to 24 rows from help_top down.
 * The viewer's loop moves that position, redraws and waits for the next press until SELECT; the
 * text and the position both outlast a visit.
 */
#include "frontend/help_viewer.hxx"

#include "frontend/files.hxx"
#include "frontend/menu.hxx"
#include "frontend/pictures.hxx"
#include "frontend/stepping.hxx"
#include "frontend/text_helpers.hxx"

namespace {

constexpr int max_lines = 4096;
constexpr int page_rows = 24;
constexpr int page_columns = 53;

std::vector<std::string> help_lines;
int help_top = 0;

int help_count()
{
  return help_lines.size();
}

// A page right is taken only while help_top + 25 is below the count: with 60 lines the top goes 0,
// 24, 48 and then stays, as 73 is past the end.
void scroll(uInt32 buttons)
{
  if (buttons & (BUTTON_UP | BUTTON_DOWN))
    step_within(help_top, !(buttons & BUTTON_UP), 0, help_count() - 1);
  else if (buttons == BUTTON_LEFT)
    help_top = std::max(help_top - page_rows, 0);
  else if (buttons == BUTTON_RIGHT && help_top + page_rows + 1 < help_count())
    help_top += page_rows;
}

} // namespace

int help_view()
{
  buttons_wait_release();
  help_load();

  for (button_state previous; !(previous.buttons & BUTTON_SELECT);) {
    scroll(previous.buttons);
    help_draw();
    screen_flip();
    buttons_next_press_slowly(previous);
  }
  buttons_wait_release();
  return 1;
}

void help_load()
{
  if (!help_lines.empty())
    return;

  const file_handle file = file_open("./help.txt");
  if (!file)
    help_lines = {"no help file found !"};
  // Without a file nothing is read, and the message above stays the only line.
  for (std::string line; file && help_count() < max_lines && read_line(file.get(), line);)
    help_lines.push_back(line);
}

void help_draw()
{
  help_picture_show();
  for (int row = 0; row < std::min(page_rows, help_count() - help_top); ++row) {
    menu_draw_text(40, line_height * row, text_pad(help_lines[help_top + row], page_columns),
                   colour_highlight);
  }
}

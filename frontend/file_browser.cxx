/*
 * Runs a loop that draws the folder listing, waits for buttons and hands them to the button
 * handler or, while it is shown, the on-screen keyboard, until a file is picked or the player
 * leaves. The listing lives in browser_entries and the highlighted row in browser_selected, so
 * each change of the listing must be followed by highlight(), which brings the row back into range
 * and marks the preview stale. The preview is then loaded by the next draw.
 */
#include "frontend/file_browser.hxx"

#include <algorithm>

#include "frontend/comments.hxx"
#include "frontend/files.hxx"
#include "frontend/folder_listing.hxx"
#include "frontend/menu.hxx"
#include "frontend/pictures.hxx"
#include "frontend/save_slots.hxx"
#include "frontend/text_helpers.hxx"
#include "frontend/vkeyboard.hxx"

namespace {

constexpr int page_rows = 20;
constexpr int name_columns = 28;
constexpr int long_step = 10;
constexpr std::size_t comment_columns = 50;
constexpr point message_at = {170, 80};

int browser_selected = 0; // kept between visits

enum class outcome
{
  browsing,
  picked,
  left
};

struct visit
{
  // The caller's string, written on the way to a deletion or after a pick. It must be declared
  // before folder, which is initialised from it.
  std::string& remembered_folder;
  std::string folder = remembered_folder; // ends in '/'
  int top = 0;
  button_state previous = {};
  bool keyboard_shown = false;
  bool searching = false; // the last thing that moved the highlight was a typed letter

  // Of the highlighted game.
  bool preview_is_stale = true;
  bool has_thumbnail = false;
  std::string comment = {};
};

// Null in an empty list.
const browser_entry* selected_entry()
{
  return browser_entries.empty() ? nullptr : &browser_entries[browser_selected];
}

// The list must not be empty. A folder's name brings its own '/', so the result can serve as the
// next folder; a path that is too long comes out empty.
std::string selected_path(const visit& v)
{
  return checked_path(v.folder + selected_entry()->name);
}

void highlight(visit& v, int index)
{
  browser_selected = std::clamp(index, 0, std::max(browser_count() - 1, 0));
  // The first clamp keeps the last page full, the second keeps the highlight on it. With 50
  // entries and top at 0, index 35 moves top to 16, which shows 16 to 35.
  v.top = std::clamp(v.top, 0, std::max(browser_count() - page_rows, 0));
  v.top = std::clamp(v.top, browser_selected - page_rows + 1, browser_selected);
  v.preview_is_stale = true;
  v.searching = false;
}

void load_preview(visit& v)
{
  const browser_entry* entry = selected_entry();
  // Folders and an empty list ask with an empty name.
  const char* game = entry && !entry->is_folder ? entry->name.c_str() : "";
  v.has_thumbnail = thumb_load_for(game);

  const char* line = comment_first_line(game);
  v.comment = line ? " " + std::string(line) + " " : "";
  if (v.comment.size() >= comment_columns)
    v.comment = v.comment.substr(0, comment_columns) + " ";
  v.preview_is_stale = false;
}

void draw(visit& v)
{
  if (v.preview_is_stale)
    load_preview(v);

  help_picture_show();
  menu_draw_text(10, 230, v.comment, colour_notice);
  rect_restore_background(0, 15, 170, 200);
  if (v.has_thumbnail)
    screen_blit_at(170, 125, browser_thumbnail);

  for (int index = v.top; index < std::min(v.top + page_rows, browser_count()); ++index) {
    menu_draw_text(0, 15 + line_height * (index - v.top),
                   text_pad(browser_entries[index].name, name_columns),
                   index == browser_selected ? colour_highlight : colour_item);
  }
  if (v.keyboard_shown) {
    vkeyboard_place(0, -90);
    vkeyboard_draw();
  }
}

void go_to_parent(visit& v)
{
  if (v.folder == "./")
    return;
  // The search starts before the final '/': "./roms/abc/" is cut at 7 into "./roms/" and "abc/".
  // The child keeps its '/' because the listing writes folder names that way too.
  const std::size_t cut = v.folder.rfind('/', v.folder.size() - 2) + 1;
  const std::string child = v.folder.substr(cut);
  v.folder.erase(cut);
  browser_read_folder(v.folder.c_str());

  const auto found = std::find_if(browser_entries.begin(), browser_entries.end(),
                                  [&](const browser_entry& entry) { return entry.name == child; });
  const int index = found == browser_entries.end() ? 0 : found - browser_entries.begin();
  // Asks for three rows above the folder just left; highlight() corrects a top that is out of
  // range, such as -2 for index 1.
  v.top = index - 3;
  highlight(v, index);
}

outcome open_selected(visit& v)
{
  const browser_entry* entry = selected_entry();
  if (!entry)
    return outcome::browsing;
  if (!entry->is_folder)
    return outcome::picked;

  // Going up shortens the path instead of adding "..", so that it does not grow with each step
  // back.
  if (entry->name == "..") {
    go_to_parent(v);
  } else if (const std::string path = selected_path(v); !path.empty()) {
    v.folder = path;
    // This replaces the list that entry points into, so entry must not be used from here on.
    browser_read_folder(path.c_str());
    highlight(v, 0);
  }
  buttons_wait_release(); // a repeat would lead straight back
  return outcome::browsing;
}

void delete_selected(visit& v)
{
  if (!selected_entry() || selected_entry()->is_folder)
    return;
  v.remembered_folder = v.folder;
  menu_draw_text(190, 70, "Delete a file", colour_warning);
  if (!confirm_with_b(message_at))
    return;

  if (file_delete(selected_path(v))) {
    browser_entries.erase(browser_entries.begin() + browser_selected);
    // The same index now means the entry after the deleted one, or the new last one once clamped.
    highlight(v, browser_selected);
  } else {
    // Redraws the list over the question before the failure is shown.
    draw(v);
    show_message(message_at, message_delete_failed, colour_warning);
  }
}

outcome handle_buttons(visit& v, uInt32 buttons)
{
  if (buttons & BUTTON_START) {
    vkeyboard_begin(buttons);
    v.keyboard_shown = true;
  } else if (buttons & (BUTTON_A | BUTTON_B)) {
    return open_selected(v);
  } else if (buttons & BUTTON_X) {
    go_to_parent(v);
  } else if (buttons & (BUTTON_Y | BUTTON_SELECT)) {
    return outcome::left;
  } else if (buttons & (BUTTON_UP | BUTTON_DOWN)) {
    highlight(v, browser_selected + (buttons & BUTTON_UP ? -1 : 1));
  } else if (buttons == BUTTON_LEFT || buttons == BUTTON_RIGHT) {
    highlight(v, browser_selected + (buttons == BUTTON_LEFT ? -long_step : long_step));
  } else if (buttons & BUTTON_RTRIGGER) {
    delete_selected(v);
  }
  return outcome::browsing;
}

outcome handle_keyboard(visit& v)
{
  const int code = vkeyboard_read_key(v.previous.buttons, v.previous.time_us);
  if (code == ' ')
    return open_selected(v);

  if (vkeyboard_closes(code)) {
    buttons_wait_release();
    v.keyboard_shown = false;
    // The buttons were just released, so the next comparison has to start from none pressed.
    v.previous.buttons = 0;
  } else if (code > ' ') {
    if (const int match = browser_find_letter(code, v.searching); match >= 0)
      highlight(v, match);
    // Set after highlight(), which clears it. That way a repeated letter goes on from the last
    // match, while a move by other means starts the search afresh.
    v.searching = true;
  }
  return outcome::browsing;
}

} // namespace

int file_browser(std::string& out_path, std::string& folder)
{
  visit v = {folder};
  browser_read_folder(folder.c_str());
  // The row of the last visit may lie beyond this folder's end, and then the first one is taken.
  highlight(v, browser_selected < browser_count() ? browser_selected : 0);
  thumb_list_scan();
  comment_list_scan();

  outcome result = outcome::browsing;
  while (result == outcome::browsing) {
    draw(v);
    screen_flip();
    const uInt32 buttons = buttons_next_word(v.previous);
    result = v.keyboard_shown ? handle_keyboard(v) : handle_buttons(v, buttons);
  }
  if (result == outcome::left)
    return 0;

  out_path = selected_path(v);
  folder = v.folder;
  return 1;
}

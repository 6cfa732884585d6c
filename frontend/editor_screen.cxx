/*
 * Runs one visit to the text editor: it opens the file, then draws, reads the buttons and acts on
 * them until the visit is over, and saves on the way out. A visit holds the last buttons read, the
 * repeat speed and whether the on-screen keyboard is up. With the keyboard up, button words go to
 * it and its codes to the editor; otherwise the table of bindings picks a command. The commands
 * change editor_state, from which the next round draws.
 */
#include "frontend/editor_screen.hxx"

#include "frontend/editor_commands.hxx"
#include "frontend/menu.hxx"
#include "frontend/pictures.hxx"
#include "frontend/text_drawing.hxx"
#include "frontend/vkeyboard.hxx"

namespace {

constexpr uInt32 blink_ms = 500;
constexpr uInt32 fast_repeat_us = 10001;
constexpr uInt32 turns_fast_after_us = 300001;
constexpr uInt8 tab_glyph = 1;
constexpr point message_at = {170, 110};

// clang-format off
constexpr struct
{
  const char* name;
  rgb colour;
} colour_table[] = {
  {"white",        {255, 255, 255}},  {"black",        {0, 0, 0}},
  {"dark blue",    {0, 0, 85}},       {"green",        {0, 170, 0}},
  {"red",          {170, 0, 0}},      {"brown",        {170, 85, 0}},
  {"magenta",      {170, 0, 170}},    {"orange",       {255, 170, 0}},
  {"yellow",       {255, 255, 85}},   {"bright green", {0, 255, 0}},
  {"cyan",         {0, 255, 255}},    {"bright blue",  {85, 85, 255}},
  {"blue",         {0, 0, 170}},      {"pink",         {255, 0, 255}},
  {"gray",         {85, 85, 85}},     {"bright gray",  {170, 170, 170}},
  {"image",        {128, 128, 255}},
};
// clang-format on
constexpr int background_image = 16;

struct visit
{
  // After read_word() this holds the word just read, and handle_word() acts on it.
  button_state previous;
  bool repeats_fast = false;
  bool keyboard_shown = false;
};

// Drawing

uInt16 colour_at(int index)
{
  // The settings hold places in the table, so its order must stay. Place 16 is the picture when
  // chosen as background.
  return screen_colour(colour_table[index].colour);
}

// The window is centred on the screen.
point cell_position(int line, int column)
{
  const point origin = {(screen_width - font_width * editor_settings.columns) / 2,
                        (screen_height - font_height * editor_settings.rows) / 2};
  // The cell at editor_state.left and editor_state.top falls on the window's corner, and scrolling
  // shifts the rest.
  return {origin.x + font_width * (column - editor_state.left),
          origin.y + font_height * (line - editor_state.top)};
}

void draw_line(int line, uInt16 colour)
{
  const std::string_view text = editor_line_text(line);
  // Text that ends to the left of the window gives an end before the first column, and nothing is
  // drawn.
  const int end = std::min<int>(text.size(), editor_state.left + editor_settings.columns);
  for (int column = editor_state.left; column < end; ++column) {
    // Unsigned, so that characters from 0x80 up do not turn negative where char is signed. Other
    // control characters than the tab are shown as blanks.
    const uInt8 ch = text[column];
    const uInt8 glyph = ch == '\t' ? tab_glyph : std::max<uInt8>(ch, ' ');
    const bool marked = editor_in_block(line, column);
    const point at = cell_position(line, column);
    // Marked text is cut out of a cell of its colour; a black cell would hide it on a dark picture.
    screen_draw_glyph(at.x, at.y, colour, colour, glyph, !marked, marked);
  }
}

void draw(const visit& v)
{
  // The order is back to front: the text fills the background first, and the keyboard covers text
  // and cursor.
  editor_draw_text();
  editor_draw_cursor();
  if (v.keyboard_shown) {
    vkeyboard_place(0, 0);
    vkeyboard_draw();
  }
  screen_flip();
}

void warn(const char* text)
{
  editor_draw_text();
  show_message(message_at, text, colour_warning);
}

// Input

void toggle_marking()
{
  editor_toggle_marking();
  buttons_wait_release_or_quit();
}

void type_blank()
{
  editor_type_char(' ');
}

// The first row whose shoulder button and button are held applies.
// clang-format off
constexpr struct
{
  // Zero stands for no shoulder button held. With two directions held, the earlier row wins, so up
  // beats left.
  uInt32 shoulder;
  uInt32 button;
  void (*command)();
} bindings[] = {
  {BUTTON_RTRIGGER, BUTTON_UP,     editor_page_up},
  {BUTTON_RTRIGGER, BUTTON_DOWN,   editor_page_down},
  {BUTTON_RTRIGGER, BUTTON_RIGHT,  editor_word_right},
  {BUTTON_RTRIGGER, BUTTON_LEFT,   editor_word_left},
  {BUTTON_RTRIGGER, BUTTON_SELECT, toggle_marking},
  {BUTTON_RTRIGGER, BUTTON_X,      editor_copy_block},
  {BUTTON_RTRIGGER, BUTTON_B,      editor_cut_block},
  {BUTTON_RTRIGGER, BUTTON_A,      editor_paste},
  {BUTTON_RTRIGGER, BUTTON_Y,      editor_reflow_current},

  {BUTTON_LTRIGGER, BUTTON_UP,     editor_text_top},
  {BUTTON_LTRIGGER, BUTTON_DOWN,   editor_text_bottom},
  {BUTTON_LTRIGGER, BUTTON_RIGHT,  editor_line_end},
  {BUTTON_LTRIGGER, BUTTON_LEFT,   editor_line_start},
  {BUTTON_LTRIGGER, BUTTON_X,      editor_text_top},
  {BUTTON_LTRIGGER, BUTTON_B,      editor_text_bottom},
  {BUTTON_LTRIGGER, BUTTON_A,      editor_line_end},
  {BUTTON_LTRIGGER, BUTTON_Y,      editor_line_start},

  {0,               BUTTON_UP,     editor_cursor_up},
  {0,               BUTTON_DOWN,   editor_cursor_down},
  {0,               BUTTON_RIGHT,  editor_cursor_right},
  {0,               BUTTON_LEFT,   editor_cursor_left},
  {0,               BUTTON_X,      editor_backspace},
  {0,               BUTTON_Y,      editor_delete_forward},
  {0,               BUTTON_A,      type_blank},
  {0,               BUTTON_B,      editor_new_line},
};
// clang-format on

// Answers false when the buttons say to leave.
bool run_command(uInt32 buttons)
{
  // With both shoulder buttons held, the right one counts.
  const uInt32 shoulder = buttons & BUTTON_RTRIGGER ? BUTTON_RTRIGGER : buttons & BUTTON_LTRIGGER;
  for (const auto& binding : bindings) {
    if (binding.shoulder == shoulder && buttons & binding.button) {
      binding.command();
      return true;
    }
  }
  // SELECT leaves only without a shoulder button; with one, an unbound combination does nothing.
  return shoulder || !(buttons & BUTTON_SELECT);
}

void await_release(visit& v)
{
  buttons_wait_release_or_quit();
  // Otherwise the same button pressed again would look like a repeat.
  v.previous.buttons = 0;
}

// Where drawing is so slow that a held button is late, it repeats as fast as it can.
void read_word(visit& v)
{
  const button_state before = v.previous;
  buttons_next_word(v.previous, v.repeats_fast ? fast_repeat_us : repeat_delay_us);
  buttons_check_quit_chord(v.previous.buttons);

  // A repeat is the same word, not empty, twice running. If it comes 300001 microseconds or more
  // after the last, the next wait uses the fast delay, and this lasts until the buttons change.
  const bool is_repeat = before.buttons != 0 && v.previous.buttons == before.buttons;
  const bool is_late = v.previous.time_us - before.time_us >= turns_fast_after_us;
  v.repeats_fast = is_repeat && (v.repeats_fast || is_late);

  // Letting go of R a moment before X must not turn a copy into an erase.
  const bool shoulder_went_up = before.buttons & ~v.previous.buttons & buttons_shoulders;
  if (shoulder_went_up && v.previous.buttons != 0 && !v.keyboard_shown)
    await_release(v);
}

// Answers false when the visit is over.
bool handle_word(visit& v)
{
  const uInt32 buttons = v.previous.buttons;
  if (v.keyboard_shown) {
    // The keyboard gets every word, also an empty one. Its code is carried out before the test for
    // closing, so a key that closes it still takes effect.
    const int code = vkeyboard_read_key(buttons, v.previous.time_us);
    editor_handle_key_code(code);
    if (vkeyboard_closes(code)) {
      v.keyboard_shown = false;
      await_release(v);
    }
  } else if (buttons == 0) {
    // With the buttons released the cursor may blink again.
    editor_state.moved = false;
  } else if (buttons & BUTTON_START) {
    vkeyboard_begin(buttons);
    v.keyboard_shown = true;
  } else {
    return run_command(buttons);
  }
  return true;
}

} // namespace

void editor_run(const char* path)
{
  // The button that opened the editor must not act as its first command.
  buttons_wait_release();
  const editor_open_result opened = editor_open(path);
  if (opened.dropped_unsaved_text)
    warn(message_save_failed);
  if (opened.partly_read)
    warn(message_load_failed);

  visit v;
  do {
    draw(v);
    read_word(v);
  } while (handle_word(v));

  // A failed save is only reported; the visit ends all the same.
  if (editor_save_if_modified() != 0)
    warn(message_save_failed);
  // The caller must not take the button that ended the visit for its own.
  buttons_wait_release();
}

void editor_draw_text()
{
  if (editor_settings.background == background_image)
    help_picture_show();
  else
    screen_fill(colour_at(editor_settings.background));

  const uInt16 colour = colour_at(editor_settings.text_colour);
  for (int row = 0; row < editor_settings.rows; ++row)
    draw_line(editor_state.top + row, colour);
}

void editor_draw_cursor()
{
  if (const uInt32 now = platform_ticks(); now - editor_state.blink_time > blink_ms) {
    editor_state.blink_phase = !editor_state.blink_phase;
    editor_state.blink_time = now;
  }

  const editor_position& cursor = editor_state.cursor;
  const bool in_window = cursor.line >= editor_state.top && cursor.column >= editor_state.left;
  // While the cursor is being moved it shows in both phases, so it can be followed.
  if (in_window && (editor_state.blink_phase || editor_state.moved)) {
    const point at = cell_position(cursor.line, cursor.column);
    screen_rect_fill(at.x, at.y, 0, font_height, colour_at(editor_settings.text_colour), rect_set);
  }
}

#pragma once

// The text editor's text, its settings and its files.
//
// A paragraph is one line of the file, shown as one or more lines of the text. Wrapping only lays
// it out: its lines and the blanks at their breaks always add up to exactly its characters.

#include <string>
#include <string_view>
#include <vector>

#include "common/Types.hxx"

constexpr int editor_max_line_length = 2048;
constexpr int editor_max_lines = 50000;

// What follows a line's last character.
struct editor_break
{
  bool soft = false; // the next line continues the paragraph
  char blank = 0;    // the one blank a soft break stands for; 0 when it falls inside a word

  bool inside_word() const { return soft && !blank; }
};

struct editor_line
{
  std::string text;
  editor_break end = {};

  int length() const { return static_cast<int>(text.size()); }
};

struct editor_position
{
  int line = 0;
  int column = 0; // may lie past the end of the line
};

// Where the user is in the text.
struct editor_view
{
  int top = 0;  // first line on screen
  int left = 0; // first column on screen
  editor_position cursor;
  int desired_column = 0;   // what vertical moves aim for
  bool at_line_end = false; // end-of-line mode of the vertical moves
  bool moved = false;       // set by every move; the screen clears it when no button is held
  bool marking = false;
  editor_position block_start; // both ends belong to the block
  editor_position block_end;
};

struct editor_state_record : editor_view
{
  std::vector<editor_line> lines; // at least one once the editor is set up
  std::string work_buffer;        // the paragraph being wrapped
  uInt32 blink_time = 0;          // ms
  bool blink_phase = false;
};

struct editor_settings_record
{
  std::string file_name;
  bool modified = false;
  bool partly_read = false; // the file holds more than the text does, and must not be replaced
  bool cr_lf = true;
  bool expand_tabs = false;
  int tab_width = 4;
  int text_colour = 10; // indices into the screen's colour table
  int background = 16;
  int columns = 66;
  int rows = 24;
  int wrap_width = 66;
  bool word_wrap = true;
  bool cursor_follows_text = true;
};

extern editor_state_record editor_state;
extern editor_settings_record editor_settings;

void editor_init();
void editor_set_defaults();

// A visit

struct editor_open_result
{
  bool dropped_unsaved_text = false; // the previous file's changes could not be saved and are gone
  bool partly_read = false;          // unreadable or too long: saving this text will be refused
};

// Sets the editor up if need be and makes path its text. The file already in the buffer stays as it
// was left; another file's unsaved text gets one more try to be saved.
editor_open_result editor_open(const char* path);

// 0 when nothing is left unsaved, else 1.
int editor_save_if_modified();

// Files

// 0 when read, 1 when the file is missing or unreadable. Either way path is the text's name.
int editor_load(const char* path);

// An empty text that may replace whatever is at path.
void editor_new_file(const char* path);

// 0 when written, or removed because the text is empty. 1, with nothing changed, otherwise.
int editor_save(const char* path);

// Reading

int editor_line_count();

// Empty for a line that does not exist. Valid until the text changes.
std::string_view editor_line_text(int index);

// Lays a paragraph out in lines of at most width characters; an empty one gives one empty line.
std::vector<editor_line> editor_wrap_paragraph(std::string_view paragraph, int width);

// The characters of the lines from first up to, but without, end, all of one paragraph.
std::string editor_paragraph_text(int first, int end);
int editor_paragraph_start(int index);
int editor_paragraph_end(int index); // the line after its last

// Bring the cursor within the limits and scroll it into the window.
void editor_settle_column();
void editor_settle_line();

// Line primitives. They answer false or null, and change nothing, where a limit would be passed.
// A line's address is valid until lines are added or removed.

editor_line editor_new_line_record();
void editor_reserve_line(editor_line* line, int size);
bool editor_replace_lines(int index, int count, std::vector<editor_line> lines);
editor_line* editor_set_line(int index, const char* text);
editor_line* editor_insert_line(int index, const char* text);
void editor_delete_line(int index);
void editor_delete_lines(int index, int count);
void editor_clear_text();

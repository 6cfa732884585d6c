/*
 * Holds one text in memory as laid-out lines and moves it to and from a file. Loading reads
 * paragraph by paragraph, wraps each into lines and swaps them in; saving joins soft-broken lines
 * again, so the wrapping never reaches the file. Loading, inserting, deleting and clearing go
 * through editor_replace_lines, which leaves at least one line and sets modified, so loading and
 * resetting must clear that flag afterwards. The partly_read flag keeps an incomplete text from
 * replacing its own file.
 */
#include "frontend/editor_text.hxx"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Assert.hxx"
#include "common/DraftFile.hxx"
#include "frontend/comments.hxx"
#include "frontend/files.hxx"

editor_state_record editor_state;
editor_settings_record editor_settings;

namespace {

constexpr const char* wrap_blanks = " \t\v\f";

// ENOTDIR counts too: where part of the path is a file instead of a folder, nothing can exist
// below it.
bool means_no_such_file(int error)
{
  return error == ENOENT || error == ENOTDIR;
}

// Where nothing is, the editor starts a new file; anything else that does not open is kept from
// being overwritten.
bool nothing_at(const char* path)
{
  struct stat status;
  return stat(path, &status) != 0 && means_no_such_file(errno);
}

bool fits_in_line(const editor_line& line)
{
  return line.length() <= editor_max_line_length;
}

void append_file_char(std::string& paragraph, int ch)
{
  // An expanded tab becomes tab_width spaces wherever it stands, without regard to tab stops.
  // Other control characters, NUL included, become one space each.
  if (ch == '\t' && editor_settings.expand_tabs)
    paragraph.append(editor_settings.tab_width, ' ');
  else
    paragraph += ch < ' ' && ch != '\t' ? ' ' : static_cast<char>(ch);
}

// Reads up to the next LF, CR LF or lone CR, but gives up once past max_length characters.
// False at the end of the file.
bool read_paragraph(std::FILE* file, std::size_t max_length, std::string& paragraph)
{
  paragraph.clear();
  int ch = std::getc(file);
  // Testing the first character keeps a final line end from adding an empty paragraph: "a\n" gives
  // one paragraph, "a\n\n" two.
  if (ch == EOF)
    return false;
  while (ch != EOF && ch != '\n' && ch != '\r' && paragraph.size() <= max_length) {
    append_file_char(paragraph, ch);
    ch = std::getc(file);
  }
  // A CR takes a following LF with it; another character goes back to start the next paragraph. At
  // the end of the file ch is EOF, which ungetc ignores.
  if (ch == '\r' && (ch = std::getc(file)) != '\n')
    std::ungetc(ch, file);
  return true;
}

// Stops as soon as it has more lines than the editor holds.
std::vector<editor_line> read_lines(std::FILE* file)
{
  const int width = editor_settings.word_wrap ? editor_settings.wrap_width : editor_max_line_length;
  std::vector<editor_line> lines;
  std::string paragraph;
  // A line uses up at most width characters and one blank. With 10 lines left and a width of 66, a
  // paragraph cut off past 670 characters is sure to need more than those 10, which editor_load
  // then sees as too long.
  while (lines.size() <= editor_max_lines &&
         read_paragraph(file, (editor_max_lines - lines.size()) * (width + 1), paragraph)) {
    for (editor_line& line : editor_wrap_paragraph(paragraph, width))
      lines.push_back(std::move(line));
  }
  return lines;
}

// Nothing at all for a text of one empty paragraph.
std::string file_contents()
{
  const std::string_view line_end = editor_settings.cr_lf ? "\r\n" : "\n";
  std::string contents;
  for (int first = 0, end = 0; first < editor_line_count(); first = end) {
    end = editor_paragraph_end(first);
    contents += editor_paragraph_text(first, end);
    contents += line_end;
  }
  // The empty result makes editor_save remove the file instead of writing a lone line end.
  if (contents == line_end)
    contents.clear();
  return contents;
}

bool remove_file(const char* path)
{
  return unlink(path) == 0 || means_no_such_file(errno);
}

} // namespace

void editor_init()
{
  editor_state = {};
  // This also creates the first line, since deleting from a text without lines leaves one empty
  // line.
  editor_new_file("");
}

void editor_set_defaults()
{
  editor_settings = {};
}

editor_open_result editor_open(const char* path)
{
  if (editor_state.lines.empty()) {
    editor_init();
    editor_set_defaults();
  }

  editor_open_result result;
  if (editor_settings.file_name != path) {
    // Saving has to come first, because editor_load clears the old text even when the new file
    // does not open.
    result.dropped_unsaved_text = editor_save_if_modified() != 0;
    editor_load(path);
  } else if (editor_settings.partly_read && !editor_settings.modified) {
    editor_load(path); // it may read better this time, and there is nothing to lose
  }
  result.partly_read = editor_settings.partly_read;
  return result;
}

int editor_save_if_modified()
{
  return editor_settings.modified ? editor_save(editor_settings.file_name.c_str()) : 0;
}

int editor_load(const char* path)
{
  editor_new_file(path);
  // Only a regular file is opened: a FIFO would keep the editor waiting for a writer.
  const file_handle file = file_open(path);
  if (!file) {
    // A missing file leaves a plain new text; a folder, a FIFO or a file without read permission
    // sets partly_read, which blocks saving under this name.
    editor_settings.partly_read = !nothing_at(path);
    return 1;
  }
  std::vector<editor_line> lines = read_lines(file.get());
  // getc gives EOF for a read error as well as for the end, so ferror has to tell them apart.
  const bool failed = std::ferror(file.get());

  const bool too_long = lines.size() > editor_max_lines;
  if (too_long)
    lines.resize(editor_max_lines);
  // Replaces the one empty line that editor_new_file left. An empty file yields no lines here and
  // gets an empty one back.
  editor_replace_lines(0, 1, std::move(lines));
  editor_settings.modified = false;
  editor_settings.partly_read = failed || too_long;
  return failed ? 1 : 0;
}

void editor_new_file(const char* path)
{
  editor_clear_text();
  editor_settings.file_name = path;
  editor_settings.modified = false;
  editor_settings.partly_read = false;
}

int editor_save(const char* path)
{
  // Just the text's own name is refused; a partly read text can still be written to another path.
  if (editor_settings.partly_read && editor_settings.file_name == path)
    return 1;
  const std::string contents = file_contents();
  if (!(contents.empty() ? remove_file(path) : replaceFile(path, contents)))
    return 1;
  editor_settings.modified = false;
  comment_note_file(path, !contents.empty());
  return 0;
}

int editor_line_count()
{
  return static_cast<int>(editor_state.lines.size());
}

std::string_view editor_line_text(int index)
{
  if (index < 0 || index >= editor_line_count())
    return {};
  return editor_state.lines[index].text;
}

// Each pass cuts one line off the front, and the blank it breaks at moves into the line's end. At
// width 5, "ab cdefgh" becomes "ab" with a blank, "cdefg" broken inside the word, and "h".
std::vector<editor_line> editor_wrap_paragraph(std::string_view paragraph, int width)
{
  ALWAYS_ASSERT(width > 0);
  const std::size_t full = width;
  std::vector<editor_line> lines;
  while (paragraph.size() > full) {
    // The character just past the width is searched too, so a word that fills the line exactly
    // still breaks at the blank behind it: "hello world" at width 5 gives "hello" and "world". A
    // blank at position 0 is not used, as it would leave an empty line.
    const std::size_t blank = paragraph.substr(0, full + 1).find_last_of(wrap_blanks);
    if (blank == std::string_view::npos || blank == 0) {
      lines.push_back({std::string(paragraph.substr(0, full)), {true, 0}});
      paragraph.remove_prefix(full);
    } else {
      lines.push_back({std::string(paragraph.substr(0, blank)), {true, paragraph[blank]}});
      paragraph.remove_prefix(blank + 1);
    }
  }
  lines.push_back({std::string(paragraph)});
  return lines;
}

std::string editor_paragraph_text(int first, int end)
{
  std::string text;
  for (int index = first; index < end; ++index) {
    const editor_line& line = editor_state.lines[index];
    text += line.text;
    if (line.end.blank)
      text += line.end.blank;
  }
  return text;
}

int editor_paragraph_start(int index)
{
  while (index > 0 && editor_state.lines[index - 1].end.soft)
    --index;
  return index;
}

int editor_paragraph_end(int index)
{
  while (index + 1 < editor_line_count() && editor_state.lines[index].end.soft)
    ++index;
  return index + 1;
}

void editor_settle_column()
{
  int& column = editor_state.cursor.column;
  column = std::clamp(column, 0, editor_max_line_length - 1);
  // Scrolling right goes just far enough, scrolling left a third of the window further: with 66
  // columns and left at 0, column 70 sets left to 5; with left at 50, column 30 sets it to 8.
  if (column - editor_state.left >= editor_settings.columns)
    editor_state.left = column - editor_settings.columns + 1;
  if (column < editor_state.left)
    editor_state.left = std::max(0, column - editor_settings.columns / 3);

  const int length = editor_line_text(editor_state.cursor.line).size();
  if (length == 0)
    return; // the desired column outlasts a trip across empty lines
  if (length != column)
    editor_state.at_line_end = false;
  if (!editor_state.at_line_end)
    editor_state.desired_column = column;
}

void editor_settle_line()
{
  int& line = editor_state.cursor.line;
  line = std::max(0, std::min(line, editor_line_count() - 1));
  editor_state.top = std::clamp(editor_state.top, line - editor_settings.rows + 1, line);
}

editor_line editor_new_line_record()
{
  return {};
}

void editor_reserve_line(editor_line* line, int size)
{
  const std::size_t capacity = std::clamp(size, 0, editor_max_line_length);
  if (line->text.capacity() < capacity)
    line->text.reserve(capacity);
}

bool editor_replace_lines(int index, int count, std::vector<editor_line> lines)
{
  ALWAYS_ASSERT(index >= 0 && count >= 0 && index + count <= editor_line_count());
  const int growth = static_cast<int>(lines.size()) - count;
  // The limits are checked before anything moves, so a refusal leaves the text whole.
  if (editor_line_count() + growth > editor_max_lines ||
      !std::all_of(lines.begin(), lines.end(), fits_in_line))
    return false;

  // Most keystrokes leave the number of lines alone, and then the lines below do not move.
  std::vector<editor_line>& text = editor_state.lines;
  // Changes the count by the difference alone, then moves the new lines over what is there:
  // replacing 1 line by 3 inserts 2 blank ones and overwrites all 3.
  if (growth > 0)
    text.insert(text.begin() + index, growth, editor_new_line_record());
  else
    text.erase(text.begin() + index, text.begin() + index - growth);
  std::move(lines.begin(), lines.end(), text.begin() + index);

  if (text.empty())
    text.push_back(editor_new_line_record());
  // Nothing follows the last line, so it must not claim that its paragraph continues.
  text.back().end = {};
  editor_settings.modified = true;
  return true;
}

editor_line* editor_set_line(int index, const char* text)
{
  editor_line line{text};
  if (index < 0 || index >= editor_max_lines || !fits_in_line(line))
    return nullptr;
  if (index >= editor_line_count())
    editor_state.lines.resize(index + 1);
  editor_state.lines[index].text = std::move(line.text);
  editor_settings.modified = true;
  return &editor_state.lines[index];
}

editor_line* editor_insert_line(int index, const char* text)
{
  if (!editor_replace_lines(index, 0, {editor_line{text}}))
    return nullptr;
  editor_settle_column();
  editor_settle_line();
  return &editor_state.lines[index];
}

void editor_delete_line(int index)
{
  editor_delete_lines(index, 1);
}

void editor_delete_lines(int index, int count)
{
  editor_replace_lines(index, count, {});
  editor_state.marking = false;
}

void editor_clear_text()
{
  // The cast limits the reset to cursor, scrolling and block; the lines go in the next step.
  static_cast<editor_view&>(editor_state) = {};
  editor_delete_lines(0, editor_line_count());
}

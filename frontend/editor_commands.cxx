/*
 * Carries out the text editor's commands on the shared editor_state, its cursor and the clipboard.
 * Most movements go through move_to(), which settles the cursor and lets a marked block follow it.
 * Most changes go through edit(), which saves the paragraphs concerned, runs one of the small
 * steps, wraps the text again, and puts the old state back if anything was refused. The steps may
 * therefore stop halfway when they are called from there.
 */
#include "frontend/editor_commands.hxx"

#include <algorithm>
#include <utility>

#include "frontend/text_helpers.hxx"
#include "frontend/vkeyboard_chars.hxx"

std::vector<editor_clip_chunk> editor_clipboard;

namespace {

// This is a reference, so every assignment to it changes editor_state itself.
editor_position& cursor = editor_state.cursor;

editor_line& line_at(int index)
{
  return editor_state.lines[index];
}

int last_line()
{
  return editor_line_count() - 1;
}

bool line_exists(int index)
{
  return index >= 0 && index <= last_line();
}

editor_position end_of_line(int index)
{
  return {index, line_at(index).length()};
}

// The cursor can stand to the right of the text, so equality would not be enough.
bool at_or_past_line_end()
{
  return cursor.column >= line_at(cursor.line).length();
}

bool precedes(editor_position a, editor_position b)
{
  return std::pair(a.line, a.column) < std::pair(b.line, b.column);
}

void settle()
{
  editor_settle_column();
  editor_settle_line();
}

// Movement

void move_to(editor_position position)
{
  // The position may lie outside the text: editor_cursor_left() passes column -1 from column 0.
  // Settling comes before the block is extended, so that the block takes the settled position.
  cursor = position;
  editor_state.moved = true;
  settle();
  editor_extend_block();
}

int column_after_vertical_move(int length, int step)
{
  // The cursor tries to return to the desired column after crossing shorter lines. With 10 desired
  // and the cursor at 4, a line of 20 characters gives 10. From column 10 a line of 3 gives its
  // end, 3. With 10 desired, the cursor at 3 and a line of 5, moving down gives 5 but moving up
  // stays at 3.
  const int desired = editor_state.desired_column;
  if (!editor_settings.cursor_follows_text)
    return cursor.column;
  if (editor_state.at_line_end || length < cursor.column)
    return desired != 0 && desired < length ? desired : length;
  if (step > 0)
    return std::min(length, desired);
  return desired <= length ? desired : cursor.column;
}

void move_vertically(int step)
{
  const int line = cursor.line + step;
  if (line_exists(line))
    move_to({line, column_after_vertical_move(line_at(line).length(), step)});
  else
    move_to(cursor);
}

void move_by_pages(int pages)
{
  // The line may now be before the first or after the last; editor_settle_line() is left to deal
  // with that.
  cursor.line += pages * editor_settings.rows;
  editor_state.moved = true;
  editor_settle_line();
  editor_extend_block();
}

// Wrapping

// How many of its paragraph's characters a line stands for.
int span_of(const editor_line& line)
{
  // A break that took the place of a blank still counts as that one character.
  return line.length() + (line.end.blank ? 1 : 0);
}

int cursor_offset_from(int first)
{
  // Columns past the text are no characters of the paragraph, so they are cut off. With the cursor
  // at column 2 of "world", after "hello" and a blank break, the offset is 2 + 6 = 8.
  // position_at_offset() turns 8 back into column 2 of the second line.
  int offset = std::min(cursor.column, line_at(cursor.line).length());
  for (int index = first; index < cursor.line; ++index)
    offset += span_of(line_at(index));
  return offset;
}

editor_position position_at_offset(int index, int offset)
{
  // An offset of 5 in "hello" stays at its end when the break is a blank, but goes to the start of
  // the next line when the break is inside a word. A line without a soft break ends the search.
  while (line_at(index).end.soft && offset >= span_of(line_at(index)))
    offset -= span_of(line_at(index++));
  return {index, std::min(offset, line_at(index).length())};
}

// Editing

// A change that made several paragraphs has left the cursor in the last. Those between came whole
// from the clipboard and are wrapped already.
bool reflow_changed_paragraphs(int first)
{
  // The first paragraph is wrapped before the cursor's own, and editor_reflow() shifts the cursor
  // when lines above it are added or removed, so the second call still finds the right paragraph.
  const bool several = editor_paragraph_start(cursor.line) != first;
  if (editor_settings.word_wrap && several && !editor_reflow(first))
    return false;
  return editor_reflow_if_wrapping();
}

// Makes a change that stays within the paragraphs of the lines from..to, then reflows and settles.
// When the change or the reflow is refused, everything is put back.
template <typename Change>
bool edit(int from, int to, Change change)
{
  // Backspace at the start of the first line passes -1 here, and deleting forward in the last line
  // passes a line too many.
  const int first = editor_paragraph_start(std::max(from, 0));
  const int end = editor_paragraph_end(std::min(to, last_line()));
  // The number of lines outside the paragraphs stays the same, which tells later how many lines
  // the change has left inside. Of 10 lines with 3 inside, 7 are untouched; if there are 11
  // afterwards, 4 must be replaced.
  const int untouched = editor_line_count() - (end - first);
  std::vector<editor_line> old_lines(editor_state.lines.begin() + first,
                                     editor_state.lines.begin() + end);
  const editor_view old_view = editor_state;
  const bool was_modified = editor_settings.modified;

  // A refused change skips the reflow, and either refusal leads to the restoring below.
  if (change() && reflow_changed_paragraphs(first)) {
    editor_state.marking = false;
    return true;
  }
  // The lines go back first and the modified flag last, so that nothing done to the flag while
  // replacing them remains.
  editor_replace_lines(first, editor_line_count() - untouched, std::move(old_lines));
  static_cast<editor_view&>(editor_state) = old_view;
  editor_settings.modified = was_modified;
  return false;
}

// The two-byte UTF-8 forms of U+0080 to U+00FF, passed as one value, become the font's one byte.
int single_byte_char(int ch)
{
  // 0xC3A9 becomes 0xE9, while a plain 'A' has no upper byte to pair and stays as it is.
  const int paired = ch >> 16 == 0 ? text_utf8_pair(ch >> 8, ch) : 0;
  return paired ? paired : ch;
}

// Any other character would not come back from the file as it went in.
bool is_text_char(int ch)
{
  return ch == '\t' || (ch >= ' ' && ch <= 0xFF);
}

bool insert_at_cursor(int ch, int count)
{
  for (int i = 0; i < count; ++i) {
    // The column advances even when the insertion is refused, and earlier characters stay in;
    // edit() undoes both.
    if (!editor_insert_char_at(cursor.line, cursor.column++, ch))
      return false;
  }
  return true;
}

bool split_at_cursor()
{
  if (!editor_split_line(cursor.line, cursor.column))
    return false;
  cursor = {cursor.line + 1, 0};
  return true;
}

// A break inside a word is no character, so both deletions reach across it.
bool delete_before_cursor()
{
  // The cursor steps back over the break to the end of the line before, so that the character
  // there is the one deleted. Any other break is itself deleted by joining the lines. At the very
  // start of the text there is nothing to do, which counts as success.
  while (cursor.column == 0 && cursor.line > 0 && line_at(cursor.line - 1).end.inside_word())
    cursor = end_of_line(cursor.line - 1);
  if (cursor.column == 0)
    return cursor.line == 0 || editor_join_lines(cursor.line);
  // The old column is passed, then lowered. Past the end of the text nothing is erased and the
  // cursor just moves left.
  editor_delete_char_before(cursor.column--);
  return true;
}

bool delete_at_cursor()
{
  // As above in the other direction: the character to delete is the first of the next line.
  while (at_or_past_line_end() && line_at(cursor.line).end.inside_word())
    cursor = {cursor.line + 1, 0};
  if (at_or_past_line_end())
    return cursor.line == last_line() || editor_join_lines(cursor.line + 1);
  editor_delete_char_at(cursor.column);
  return true;
}

// Blocks

bool copy_and_delete_block()
{
  // The ends are copied and the block is put on the clipboard first, because each deletion below
  // ends the marking, without which there is no block to copy.
  const editor_position start = editor_state.block_start;
  const editor_position end = editor_state.block_end;
  editor_copy_block();
  cursor = start;
  if (start.line == end.line) {
    editor_delete_range(&line_at(start.line), start.column, end.column);
    return true;
  }
  editor_delete_range(&line_at(start.line), start.column, editor_max_line_length);
  editor_delete_range(&line_at(end.line), 0, end.column);
  editor_delete_lines(start.line + 1, end.line - start.line - 1);
  return editor_join_lines(start.line + 1);
}

bool insert_clipboard()
{
  // A copy, so that the same clipboard can be pasted again.
  std::vector<editor_line> lines = editor_clipboard;
  const editor_line& line = line_at(cursor.line);
  const int split = std::min(cursor.column, line.length());

  std::string head = line.text.substr(0, split);
  // Blanks fill the gap up to a cursor that stands past the text, but not when the pasted text
  // opens with a bare break, where they would only trail.
  if (!lines.front().text.empty())
    head.resize(cursor.column, ' ');
  lines.front().text.insert(0, head);

  const int index = cursor.line;
  // The cursor is set before the rest of the line is added, so it ends up right behind the pasted
  // text. Pasting "XY" at column 3 of "abcdef" gives "abcXYdef" with the cursor at 5.
  cursor = {index + static_cast<int>(lines.size()) - 1, lines.back().length()};
  lines.back().text += line.text.substr(split);
  // The rest of the old line now ends the last one, so its break goes with it.
  lines.back().end = line.end;
  return editor_replace_lines(index, 1, std::move(lines));
}

} // namespace

void editor_handle_key_code(int code)
{
  switch (code) {
  case vkey_backspace: editor_backspace(); break;
  case vkey_new_line: editor_new_line(); break;
  case vkey_tab: editor_type_char('\t'); break;
  case vkey_clear_line: editor_clear_line(); break;
  case vkey_top: editor_text_top(); break;
  default:
    if (code >= ' ')
      editor_type_char(code);
  }
}

void editor_cursor_up()
{
  move_vertically(-1);
}

void editor_cursor_down()
{
  move_vertically(+1);
}

void editor_cursor_left()
{
  if (editor_settings.cursor_follows_text && cursor.column == 0 && cursor.line > 0)
    move_to(end_of_line(cursor.line - 1));
  else
    move_to({cursor.line, cursor.column - 1});
}

void editor_cursor_right()
{
  if (editor_settings.cursor_follows_text && at_or_past_line_end() && cursor.line < last_line())
    move_to({cursor.line + 1, 0});
  else
    move_to({cursor.line, cursor.column + 1});
}

void editor_page_up()
{
  move_by_pages(-1);
}

void editor_page_down()
{
  move_by_pages(+1);
}

void editor_word_left()
{
  const std::string_view text = editor_line_text(cursor.line);
  // From the end of "foo bar" this goes to 4 and from there to 0, passing blanks first and then
  // the word.
  int column = std::min<int>(cursor.column, text.size());
  while (column > 0 && text[column - 1] == ' ')
    --column;
  while (column > 0 && text[column - 1] != ' ')
    --column;
  if (column == 0 && !text.empty() && text.front() == ' ')
    column = 1;
  move_to({cursor.line, column});
}

void editor_word_right()
{
  const std::string_view text = editor_line_text(cursor.line);
  // In "foo bar" column 0 leads to 4. From 4 no blank follows, both searches find nothing, and the
  // end of the line, 7, is taken.
  const std::size_t word = text.find_first_not_of(' ', text.find(' ', cursor.column));
  move_to({cursor.line, static_cast<int>(std::min(word, text.size()))});
}

void editor_line_start()
{
  cursor.column = 0;
  editor_state.moved = true;
  editor_settle_column();
}

void editor_line_end()
{
  // Set before the move, so that it already holds while the cursor is settled.
  editor_state.at_line_end = true;
  move_to(end_of_line(cursor.line));
}

void editor_text_top()
{
  move_to({0, 0});
}

void editor_text_bottom()
{
  move_to({last_line(), 0});
}

void editor_type_char(int ch)
{
  edit(cursor.line, cursor.line, [ch] {
    // An expanded tab is a fixed number of blanks, wherever the cursor stands. If they do not all
    // fit, none stays.
    if (ch == '\t' && editor_settings.expand_tabs)
      return insert_at_cursor(' ', editor_settings.tab_width);
    return insert_at_cursor(ch, 1);
  });
}

void editor_new_line()
{
  edit(cursor.line, cursor.line, split_at_cursor);
}

void editor_backspace()
{
  // While marking, the key never erases a single character: without a real block it only ends the
  // marking. At column 0 the line before is included below, as it may be joined or lose its last
  // character.
  if (editor_state.marking)
    editor_cut_block();
  else
    edit(cursor.column == 0 ? cursor.line - 1 : cursor.line, cursor.line, delete_before_cursor);
}

void editor_delete_forward()
{
  if (editor_state.marking)
    editor_cut_block();
  else
    edit(cursor.line, cursor.line + 1, delete_at_cursor);
}

// No reflow yet: the emptied line stays in sight, ready for its new words.
void editor_clear_line()
{
  editor_delete_range(&line_at(cursor.line), 0, editor_max_line_length);
  cursor.column = 0;
  editor_state.marking = false;
  settle();
}

void editor_reflow_current()
{
  if (editor_reflow(cursor.line))
    settle();
}

void editor_toggle_marking()
{
  editor_state.marking = !editor_state.marking;
  // Both ends start at the cursor, and editor_extend_block() moves them apart.
  editor_state.block_start = editor_state.block_end = cursor;
}

int editor_has_block()
{
  // A block whose ends coincide does not count, so it is neither copied nor cut.
  return editor_state.marking && precedes(editor_state.block_start, editor_state.block_end);
}

bool editor_in_block(int line, int column)
{
  // Both ends belong to the block, so the character at block_end is in it.
  return editor_state.marking && !precedes({line, column}, editor_state.block_start) &&
         !precedes(editor_state.block_end, {line, column});
}

void editor_copy_block()
{
  // Without a block the clipboard keeps its text. Otherwise each line becomes one chunk: the first
  // from its start column, the last up to and including its end column, the others whole.
  if (editor_has_block()) {
    const editor_position start = editor_state.block_start;
    const editor_position end = editor_state.block_end;
    editor_clear_clipboard();
    for (int index = start.line; index <= end.line; ++index)
      editor_clip_append(&line_at(index), index == start.line ? start.column : 0,
                         index == end.line ? end.column : editor_max_line_length);
  }
  editor_state.marking = false;
}

void editor_cut_block()
{
  if (!editor_has_block()) {
    editor_state.marking = false;
    return;
  }
  // edit() restores the text but not the clipboard, so the old chunks are kept here until the cut
  // has succeeded.
  std::vector<editor_clip_chunk> old_clipboard = std::exchange(editor_clipboard, {});
  if (!edit(editor_state.block_start.line, editor_state.block_end.line, copy_and_delete_block))
    editor_clipboard = std::move(old_clipboard);
}

void editor_paste()
{
  // A single empty chunk would insert nothing, but two empty ones still hold a line break.
  const bool has_text = editor_clipboard.size() > 1 ||
                        (!editor_clipboard.empty() && !editor_clipboard.front().text.empty());
  if (has_text && !editor_state.marking)
    edit(cursor.line, cursor.line, insert_clipboard);
}

void editor_clear_clipboard()
{
  editor_clipboard.clear();
}

bool editor_insert_char_at(int line, int column, int ch)
{
  ch = single_byte_char(ch);
  if (!is_text_char(ch) || !line_exists(line) || column < 0)
    return false;
  editor_line& target = line_at(line);
  // A column past the text is reached with blanks: at column 8 of "abc" five are added and the
  // line grows to 9. All tests come before the first change, so a refusal leaves the line alone.
  const int padded_length = std::max(target.length(), column);
  if (padded_length >= editor_max_line_length)
    return false;
  editor_reserve_line(&target, padded_length + 1);
  target.text.resize(padded_length, ' ');
  target.text.insert(column, 1, static_cast<char>(ch));
  editor_settings.modified = true;
  editor_state.marking = false;
  return true;
}

bool editor_split_line(int index, int column)
{
  if (!line_exists(index))
    return false;
  const editor_line& line = line_at(index);
  // A split past the end gives an empty second line.
  const int split = std::clamp(column, 0, line.length());
  // The paragraph ends at the split, and the second half goes on as the whole line did.
  if (!editor_replace_lines(index, 1,
                            {{line.text.substr(0, split)}, {line.text.substr(split), line.end}}))
    return false;
  editor_state.marking = false;
  return true;
}

bool editor_join_lines(int index)
{
  if (!line_exists(index - 1) || !line_exists(index))
    return false;
  // The joint and the joined line are worked out before the two lines are replaced.
  const editor_position joint = end_of_line(index - 1);
  const editor_line joined{line_at(index - 1).text + line_at(index).text, line_at(index).end};
  if (!editor_replace_lines(index - 1, 2, {joined}))
    return false;
  cursor = joint;
  editor_state.marking = false;
  return true;
}

void editor_delete_char_at(int column)
{
  editor_delete_range(&line_at(cursor.line), column, column);
}

void editor_delete_char_before(int column)
{
  editor_delete_char_at(column - 1);
}

void editor_delete_range(editor_line* line, int from, int to)
{
  // Both from and to are erased, so 2 to 4 takes three characters; to may lie past the end. A
  // range that starts outside the text is ignored and does not mark it as modified.
  if (!line || from < 0 || from > to || from >= line->length())
    return;
  line->text.erase(from, to - from + 1);
  editor_settings.modified = true;
  editor_state.marking = false;
}

void editor_extend_block()
{
  if (!editor_state.marking)
    return;
  editor_position& start = editor_state.block_start;
  editor_position& end = editor_state.block_end;
  const bool between_end_lines = cursor.line > start.line && cursor.line < end.line;
  if (precedes(end, cursor) || (between_end_lines && cursor.line == end.line - 1))
    end = cursor;
  else if (precedes(cursor, start) || (between_end_lines && cursor.line == start.line + 1))
    start = cursor;
}

void editor_clip_append(const editor_line* line, int from, int to)
{
  // A chunk is added in every case, so that an empty line or a null one still counts as a line
  // when pasted.
  editor_clip_chunk& chunk = editor_clipboard.emplace_back();
  if (!line)
    return;
  if (from >= 0 && from <= to && from < line->length())
    chunk.text = line->text.substr(from, to - from + 1);
  chunk.end = line->end;
}

bool editor_reflow(int index)
{
  if (!line_exists(index))
    return true;
  const int first = editor_paragraph_start(index);
  const int end = editor_paragraph_end(index);
  editor_state.work_buffer = editor_paragraph_text(first, end);
  // A single empty line has nothing to wrap, which is no refusal.
  if (editor_state.work_buffer.empty() && end - first == 1)
    return true;

  // Where the cursor stands must be known before the lines are replaced. Inside the paragraph it
  // is followed by its offset; below, it shifts with the line count, down one when 3 lines become
  // 4; above, it stays.
  const bool cursor_below = cursor.line >= end;
  const bool cursor_inside = cursor.line >= first && !cursor_below;
  const bool was_modified = editor_settings.modified;
  const int offset = cursor_inside ? cursor_offset_from(first) : -1;
  const int new_end = editor_wrap_text(first, offset, end - first);
  if (new_end == first)
    return false;

  if (cursor_below)
    cursor.line += new_end - end;
  editor_settings.modified = was_modified; // the file would be the same
  editor_state.marking = false;
  // Typing at the end of a full line scrolls sideways, which must not outlast the wrap.
  editor_state.left = 0;
  return true;
}

bool editor_reflow_if_wrapping()
{
  if (editor_settings.word_wrap && !editor_reflow(cursor.line))
    return false;
  settle();
  return true;
}

int editor_wrap_text(int index, int cursor_offset, int replaced)
{
  if (editor_state.work_buffer.empty() && replaced == 0)
    return index;
  std::vector<editor_line> lines =
      editor_wrap_paragraph(editor_state.work_buffer, editor_settings.wrap_width);
  // Taken before the lines are moved away below.
  const int end = index + static_cast<int>(lines.size());
  if (!editor_replace_lines(index, replaced, std::move(lines)))
    return index;
  if (cursor_offset >= 0)
    cursor = position_at_offset(index, cursor_offset);
  return end;
}

/*
 * Runs editor commands written as short scripts and compares the resulting text, cursor and line
 * breaks. The editor keeps its text, settings and clipboard in global state, so a test begins with
 * startEmpty or startWith, then calls run and looks at picture. Tables of cases cover single
 * commands, two tests work at the size limits, and random sessions compare the editor with a plain
 * string that is changed by the same steps.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "frontend/editor_commands.hxx"
#include "harness/TempFolder.hxx"

namespace {

// In a script a capital letter or sign of this table is a command; all else is typed.
const std::map<char, void (*)()> commands = {
    {'U', editor_cursor_up},    {'D', editor_cursor_down},    {'L', editor_cursor_left},
    {'R', editor_cursor_right}, {'P', editor_page_up},        {'N', editor_page_down},
    {'<', editor_word_left},    {'>', editor_word_right},     {'H', editor_line_start},
    {'E', editor_line_end},     {'T', editor_text_top},       {'Z', editor_text_bottom},
    {'B', editor_backspace},    {'F', editor_delete_forward}, {'\n', editor_new_line},
    {'K', editor_clear_line},   {'W', editor_reflow_current}, {'M', editor_toggle_marking},
    {'C', editor_copy_block},   {'X', editor_cut_block},      {'V', editor_paste},
};

// The cast keeps letters above 0x7F, such as 0xE9, from turning negative where char is signed.
void run(const std::string& script)
{
  for (const char step : script) {
    if (commands.count(step))
      commands.at(step)();
    else
      editor_type_char(static_cast<unsigned char>(step));
  }
}

// Clears the clipboard as well, since it is global and would otherwise carry text from one case
// into the next.
void startEmpty(int wrapWidth = 66)
{
  editor_init();
  editor_set_defaults();
  editor_clear_clipboard();
  editor_settings.wrap_width = wrapWidth;
}

// The text goes through run, so it must not contain the capitals and signs of the table. It is
// wrapped while being typed, and the cursor ends at the top.
void startWith(const std::string& typed, int wrapWidth = 66)
{
  startEmpty(wrapWidth);
  run(typed + "T");
  editor_settings.modified = false;
}

// The text with '|' at the cursor and '.' between a line's end and a cursor past it. Lines are
// parted by '\n', by '~' where the wrap broke at a blank, and by '-' where it broke a word.
std::string picture()
{
  std::string result;
  for (int index = 0; index < editor_line_count(); ++index) {
    // Works on a copy, because the padding and the cursor sign must not get into the editor's own
    // line.
    editor_line line = editor_state.lines[index];
    if (index == editor_state.cursor.line) {
      line.text.resize(std::max(line.length(), editor_state.cursor.column), '.');
      line.text.insert(editor_state.cursor.column, "|");
    }
    // Only soft ends come from the wrap. At width 10, aaa bbb ccc gives aaa bbb~ccc and
    // abcdefghijkl gives abcdefghij-kl.
    result += line.text + (!line.end.soft ? '\n' : line.end.blank ? '~' : '-');
  }
  // Drops the sign after the last line, which has no line to part it from.
  result.pop_back();
  return result;
}

struct Case
{
  std::string text, script, expected;
};

// Each case starts afresh at wrap width 10, so the expected breaks can be counted by hand.
void expectCases(std::initializer_list<Case> cases)
{
  for (const Case& c : cases) {
    startWith(c.text, 10);
    run(c.script);
    EXPECT_EQ(picture(), c.expected) << "text \"" << c.text << "\", script \"" << c.script << '"';
  }
}

TEST(EditorCommands, CursorMoves)
{
  // An empty line does not make the cursor forget its column: from column 4 it stands at 0 on the
  // empty line and at 4 again below. A short line does: after ab the cursor stays at column 2.
  expectCases({
      {"ab\ncd", "LU", "|ab\ncd"},
      {"ab\ncd", "DL", "ab|\ncd"},
      {"ab\ncd", "RRR", "ab\n|cd"},
      {"ab\ncd", "ZERRD", "ab\ncd..|"},
      {"abcdef\n\nabcdefg", "RRRRD", "abcdef\n|\nabcdefg"},
      {"abcdef\n\nabcdefg", "RRRRDD", "abcdef\n\nabcd|efg"},
      {"abcdef\nab\nabcdefg", "RRRRDD", "abcdef\nab\nab|cdefg"},
      {"ab\n\nabcdef", "ZRRRRUU", "|ab\n\nabcdef"},
      {"ab\nabcdef\nabc", "ED", "ab\nabcdef|\nabc"},
      {"abcd\na\nb", "EN", "abcd\na\nb...|"},
      {"a\nabcd", "ZEPR", "a\n|abcd"},
      {"ab  c\td e", ">", "ab  |c\td e"},
      {"ab  c\td e", ">>>", "ab  c\td e|"},
      {"ab  cd e", "E<<", "ab  |cd e"},
      {"ab cd", "ERR<", "ab |cd"},
      {"  ab", "E<<", " | ab"},
      {"", "RR<", "|"},
  });
}

TEST(EditorCommands, EditsAndWraps)
{
  // The blank at which a line breaks belongs to the break and is not shown. Splitting can also
  // pull text up: in the case with script DR, the c left in front of the cursor joins aaa bbb, as
  // the nine characters fit.
  expectCases({
      {"", "aaa bbb ccc", "aaa bbb~ccc|"},
      {"", "aaaa bbbbb ", "aaaa bbbbb~|"},
      {"", "aaaa bbbbb  c", "aaaa bbbbb~ c|"},
      {"", "abcdefghijkl", "abcdefghij-kl|"},
      {"aaa bbb cc\nd", "x", "x|aaa bbb~cc\nd"},
      {"abcdefghijkl", "F", "|bcdefghijk-l"},
      {"ab", "ERRx", "ab  x|"},
      {"ab", "B", "|ab"},
      {"ab", "EF", "ab|"},
      {"ab", "ERRB", "ab|"},
      {"ab\ncd", "DB", "ab|cd"},
      {"ab\ncd efg hijk", "EF", "ab|cd efg~hijk"},
      {"aaa bbb ccc", "DB", "aaa bbb|ccc"},
      {"abcdefghijkl", "DB", "abcdefghi|k-l"},
      {"abcdefghijkl", "EF", "abcdefghij-|l"},
      {"ab\ncd", "E\n", "ab\n|\ncd"},
      {"aaa bbb ccc ddd eee", "RR\n", "aa\n|a bbb ccc~ddd eee"},
      {"aaa bbb cccc ddd", "DR\n", "aaa bbb c\n|ccc ddd"},
      {"aaa bbb ccc", "E\n", "aaa bbb\n| ccc"},
      {"abcdefghijkl", "D\n", "abcdefghij\n|kl"},
      {"ab\ncd", "RK", "|\ncd"},
      {"aaaaaaaa bbbbbbbb cccccccc", "DKxyz", "aaaaaaaa~xyz|~cccccccc"},
  });
}

TEST(EditorCommands, CopiesCutsAndPastesBlocks)
{
  // The character under the cursor belongs to the block. In the first case the mark is at b and
  // the cursor at d, so bcd is copied. Delete and backspace cut a marked block, and typing ends
  // the marking, so the X after it finds nothing to cut.
  expectCases({
      {"abcd", "RMRRCEV", "abcdbcd|"},
      {"abcd", "RRMLX", "a|d"},
      {"abcd", "MRB", "|cd"},
      {"abcd", "MRFERV", "cd ab|"},
      {"abcd", "MXV", "|abcd"},
      {"abcd", "MRCMV", "a|bcd"},
      {"abcd", "MRxX", "ax|bcd"},
      {"abcd", "RRMRHX", "ab|"},
      {"ab\ncd\nef\ngh", "RMDDX", "a|\ngh"},
      {"ab\ncd\nef\ngh", "MDDDUX", "|f\ngh"},
      {"ab\ncd\nef\ngh", "ZMUUUDX", "ab\n|h"},
      {"ab\n\ncd\nxy", "MDDECZRV", "ab\n\ncd\nxab\n\ncd|y"},
      {"abcdefghijkl mn", "MDEXxy V", "xy~abcdefghij-kl mn|"},
  });
}

TEST(EditorCommands, BlockIncludesBothEnds)
{
  startWith("abc\nabc\nabc\nabc");
  run("RMDD");
  std::string cells;
  // Counts through four rows of three cells: the block runs from row 0, column 1 to row 2, column
  // 1, which are cells 1 to 7.
  for (int cell = 0; cell < 12; ++cell)
    cells += editor_in_block(cell / 3, cell % 3) ? '#' : '.';
  EXPECT_EQ(cells, ".#######....");
  run("C");
  // The clipboard holds one chunk for each line touched, and copying ends the marking.
  EXPECT_EQ(editor_clipboard.size(), 3u);
  EXPECT_FALSE(editor_in_block(1, 1));
}

TEST(EditorCommands, KeyboardCodesTypeAndCommand)
{
  startEmpty();
  // 0xC3A9 and 0xC2A3 are two-byte UTF-8 letters packed into one number; they are stored as the
  // single bytes 0xE9 and 0xA3. The codes from 0 up to -1 leave no trace in the text.
  for (const int code : std::initializer_list<int>{'x', 17, 'a', 14, 'x', 9, 10, 0xC3A9, 0xC2A3, 0,
                                                   1, 13, 27, 0x141, 0xC20A, -1, 18})
    editor_handle_key_code(code);
  EXPECT_EQ(picture(), "|a\t\n\xE9\xA3");
  editor_settings.expand_tabs = true;
  editor_handle_key_code(14);
  // Code 14 puts in a tab, or four blanks at the start of a line when tabs are expanded.
  EXPECT_EQ(picture(), "    |a\t\n\xE9\xA3");
}

TEST(EditorCommands, OnlyAChangeOfTheTextMarksItModified)
{
  startWith("aaa bbb ccc\n", 10);
  // The commands that could alter the text are aimed at places with nothing to change, such as
  // backspace at the very start and clearing the empty last line.
  run("BWMDCZKFMXRMRXV");
  EXPECT_FALSE(editor_settings.modified);
}

TEST(EditorCommands, WindowFollowsTheCursor)
{
  startWith(std::string(60, '\n'));
  run("N");
  EXPECT_EQ(editor_state.top, 1);
  run("ZPP");
  EXPECT_EQ(editor_state.top, 12);

  run(std::string(60, 'a') + " bbbbb");
  // The 66 characters fill the wrap width, so the cursor stands behind them at column 66 and a
  // window of 66 columns has to move by one.
  EXPECT_EQ(editor_state.left, 1);
  run("b");
  // One more letter makes the line too long, the last word wraps, and the cursor is near the left
  // edge again.
  EXPECT_EQ(editor_state.left, 0);

  run("Z" + std::string(100, 'R'));
  EXPECT_EQ(editor_state.left, 35);
  run(std::string(66, 'L'));
  // Column 100 needed left 35. Going back to column 34 leaves the window, which then jumps to 12
  // rather than 34, so that there is text to see on both sides of the cursor.
  EXPECT_EQ(editor_state.left, 12);
}

// Runs the moves first and clears the flag after them, so that only the command itself is judged.
// The picture also shows the cursor, so a refused command may not move it either.
void expectRefused(const std::string& moves, const std::string& command)
{
  run(moves);
  editor_settings.modified = false;
  const std::string before = picture();
  const std::size_t chunks = editor_clipboard.size();
  run(command);
  EXPECT_TRUE(picture() == before) << moves << command;
  EXPECT_FALSE(editor_settings.modified) << moves << command;
  EXPECT_EQ(editor_clipboard.size(), chunks) << moves << command;
}

TEST(EditorCommands, NothingMakesALineLongerThanTheLimit)
{
  startEmpty();
  editor_settings.word_wrap = false;
  run(std::string(editor_max_line_length + 5, 'R') + "x");
  editor_set_line(1, "abcdef");
  EXPECT_EQ(editor_line_text(0), std::string(editor_max_line_length - 1, ' ') + "x");
  expectRefused("T", "y");
  expectRefused("E", "y");
  expectRefused("Z", "B");
  expectRefused("MRCT", "V");
  expectRefused("EMZ", "X");
  editor_settings.expand_tabs = true;
  // The M ends the marking that the refused cut left on; otherwise F would cut the block. Two
  // deletions free two columns, but the expanded tab needs four.
  expectRefused("MTFF", "\t");
}

TEST(EditorCommands, NothingMakesTheTextLongerThanTheLimit)
{
  startWith("aaaa bbbbb\naaaaaa bbb cccccccc\nee", 10);
  // Setting the last allowed line makes the text as long as it can get, so a command that needs
  // one more line must be refused as a whole. This line is also wider than 10, which is why
  // reflowing it fails below.
  editor_set_line(editor_max_lines - 1, "too wide for one line");
  expectRefused("R", "\n");
  expectRefused("", "x");
  expectRefused("E", " ");
  expectRefused("TDE", "F");
  expectRefused("TMDC", "V");
  expectRefused("Z", "W");

  // Typing into an empty line needs no new one; the second backspace then joins that line to the
  // one above and frees a line for the split that follows.
  run("TDDDDxBB"); // what needs no new line still works, and makes room
  EXPECT_EQ(editor_line_count(), editor_max_lines - 1);
  run("T\n");
  EXPECT_EQ(editor_line_count(), editor_max_lines);
}

// Random sessions, checked against a plain string that knows nothing of wrapping. Each repetition
// under --gtest_shuffle --gtest_repeat brings new seeds.
class EditorSession : public testing::TestWithParam<int>
{
protected:
  // Odd parameters wrap at 66 and even ones at 7, where breaks inside words are common.
  EditorSession() { startEmpty(GetParam() % 2 ? 66 : 7); }

  int below(int limit) { return random() % limit; }
  char oneOf(std::string_view choices) { return choices[below(choices.size())]; }

  std::string randomWord()
  {
    // One word in eight may have up to 149 letters, more than either wrap width. Words may also be
    // empty, which gives runs of blanks.
    std::string word(below(8) == 0 ? below(150) : below(9), ' ');
    for (char& letter : word)
      letter = oneOf("abcdefgh/\xE9");
    return word + oneOf("        \t\n");
  }

  // A position's place in the plain string; the columns past a line's end count for nothing.
  static std::size_t offsetOf(editor_position position)
  {
    std::size_t offset = std::min(position.column, editor_state.lines[position.line].length());
    for (int index = 0; index < position.line; ++index) {
      const editor_line& line = editor_state.lines[index];
      offset += line.length() + (line.end.inside_word() ? 0 : 1);
    }
    return offset;
  }

  static int columnsPastEnd()
  {
    const editor_position cursor = editor_state.cursor;
    return std::max(0, cursor.column - editor_state.lines[cursor.line].length());
  }

  // Without a block the text and the last copy stay as they are, as cutting or copying nothing
  // must not empty the clipboard model.
  void modelBlock(bool cut)
  {
    if (!editor_has_block())
      return;
    const editor_position end = editor_state.block_end;
    const std::size_t from = offsetOf(editor_state.block_start);
    // The end column belongs to the block, hence the + 1. If it lies past the end of the line,
    // offsetOf holds it back, so the newline is not taken along.
    copied = text.substr(from, offsetOf({end.line, end.column + 1}) - from);
    if (cut)
      text.erase(from, copied.size());
  }

  // Applies to the plain string what the step should do to the text. It reads the cursor, marking
  // and clipboard from the editor, so it must be called before the editor runs the same step.
  void modelStep(char step)
  {
    const std::size_t at = offsetOf(editor_state.cursor);
    // Typing past the end of a line first fills the gap with blanks, so the model inserts them
    // too. Backspace there only moves the cursor, and a new line adds no blanks.
    const std::string gap(columnsPastEnd(), ' ');
    if (step == 'C' || step == 'X' || (editor_state.marking && (step == 'B' || step == 'F')))
      modelBlock(step != 'C');
    else if (step == 'B' && at > 0 && gap.empty())
      text.erase(at - 1, 1);
    else if (step == 'F')
      text.erase(at, 1);
    else if (step == 'K')
      text.erase(offsetOf({editor_state.cursor.line, 0}),
                 editor_line_text(editor_state.cursor.line).size());
    else if (step == 'V' && !editor_state.marking && !copied.empty())
      text.insert(at, editor_clipboard.front().text.empty() ? copied : gap + copied);
    else if (step == '\n')
      text.insert(at, "\n");
    else if (!commands.count(step))
      text.insert(at, gap + step);
  }

  // The saved file ends its last line as well, so one CR LF is added to what was typed; an empty
  // text gives an empty file.
  std::string expectedFile() const
  {
    std::string file;
    for (const char ch : text.empty() ? text : text + '\n')
      file += ch == '\n' ? "\r\n" : std::string(1, ch);
    return file;
  }

  void expectSavedAndLoadedUnchanged()
  {
    const std::string path = folder.path("text.txt");
    ASSERT_EQ(editor_save(path.c_str()), 0);
    ASSERT_EQ(readFile(path), expectedFile());

    // Loading wraps the text afresh, so the breaks left by earlier edits are renewed before the
    // two pictures are compared. The count is read on each turn because reflowing can change it.
    for (int index = 0; index < editor_line_count(); ++index)
      editor_reflow(index);
    run("T");
    const std::string before = picture();
    editor_load(path.c_str());
    ASSERT_EQ(picture(), before);
  }

  static void expectWrappedAndInView()
  {
    // Holds for long words too, since these are broken at the wrap width.
    for (const editor_line& line : editor_state.lines)
      ASSERT_LE(line.length(), editor_settings.wrap_width);
    const int row = editor_state.cursor.line - editor_state.top;
    const int column = editor_state.cursor.column - editor_state.left;
    ASSERT_TRUE(editor_state.top >= 0 && row >= 0 && row < editor_settings.rows);
    ASSERT_TRUE(editor_state.left >= 0 && column >= 0 && column < editor_settings.columns);
  }

  static int shuffleSeed()
  {
    return testing::GTEST_FLAG(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0;
  }

  // Seed and parameter are combined so that the sessions of one run differ: 3 and 5 give 305.
  // Without shuffling the seeds are 0 to 5 on each run.
  std::mt19937 random{static_cast<uInt32>(shuffleSeed() * 100 + GetParam())};
  TempFolder folder;
  // The model of the document, in which only real newlines part lines, and the model of the
  // clipboard.
  std::string text, copied;
};

TEST_P(EditorSession, WhatIsTypedIsWhatIsSaved)
{
  for (int words = 0; words < 100; ++words)
    text += randomWord();
  // The letters that randomWord uses are not in the command table, so apart from the newline all
  // of this is typed.
  run(text);
  expectSavedAndLoadedUnchanged();
}

TEST_P(EditorSession, CommandsChangeOnlyWhatTheyAimAt)
{
  for (int round = 1; round <= 600; ++round) {
    // One script in six is a typed word; the others repeat one command up to three times.
    // Characters listed twice or more are drawn more often.
    const std::string script =
        below(6) == 0 ? randomWord()
                      : std::string(1 + below(3), oneOf("UUDDLLRRPN<>HETZMMCXVBBFF\nKW"));
    for (const char step : script) {
      // The model goes first, as it needs the cursor from before the step.
      modelStep(step);
      run({step});
      ASSERT_NO_FATAL_FAILURE(expectWrappedAndInView());
    }
    // Saving and loading puts the cursor back to the top and renews the breaks, so it is done only
    // now and then, to let irregular states build up in between.
    if (round % 100 == 0) {
      ASSERT_NO_FATAL_FAILURE(expectSavedAndLoadedUnchanged()) << "round " << round;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, EditorSession, testing::Range(0, 6));

} // namespace

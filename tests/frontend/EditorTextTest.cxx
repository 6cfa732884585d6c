/*
 * Calls the editor's text functions directly, with no screen, and compares the lines in the buffer
 * with the bytes on disk. The buffer and its settings are globals, so the fixture clears both
 * before each test. Opening goes through editor_open, which may first save the text still in the
 * buffer, and its result tells whether the file was read in part or an unsaved text was dropped.
 * Failures are provoked by planting folders, links or a FIFO where the editor wants a file.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "frontend/editor_text.hxx"
#include "harness/TempFolder.hxx"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Lines = std::vector<std::string>;

Lines shownLines()
{
  Lines lines;
  for (int index = 0; index < editor_line_count(); ++index)
    lines.emplace_back(editor_line_text(index));
  return lines;
}

std::string repeated(const std::string& text, int count)
{
  std::string result;
  while (count-- > 0)
    result += text;
  return result;
}

class EditorText : public testing::Test
{
protected:
  // As at program start: editor_open has to set the editor up.
  EditorText()
  {
    editor_state = {};
    editor_settings = {};
  }

  // Clearing editor_state makes the editor forget which file it holds. Without that, opening a.txt
  // a second time would keep the old buffer and never read the new contents.
  editor_open_result openWith(const std::string& contents)
  {
    editor_state = {};
    return editor_open(folder.write("a.txt", contents).c_str());
  }

  // A folder in the draft's place stops even root from writing.
  void blockSaving() { fs::create_directory(path + ".tmp"); }
  void allowSaving() { fs::remove(path + ".tmp"); }

  // Tries both ways of saving: a changed text would be written, while a cleared one would remove
  // the file. Both must fail, and the text must still count as modified. The buffer is left empty,
  // which callers can rely on.
  void expectSavingRefused()
  {
    editor_set_line(0, "changed");
    EXPECT_EQ(editor_save_if_modified(), 1);
    editor_clear_text();
    EXPECT_EQ(editor_save_if_modified(), 1);
    EXPECT_TRUE(editor_settings.modified);
  }

  // Must stay ahead of the two paths, which are built from it: members are initialised in the
  // order of their declaration.
  TempFolder folder;
  const std::string path = folder.path("a.txt");
  const std::string otherPath = folder.write("b.txt", "other\r\n");
};

TEST_F(EditorText, FilesAreReadAsLinesAndWrittenAsParagraphs)
{
  const std::string a60(60, 'a'), a66(66, 'a');
  // A long paragraph is shown in lines of at most 66 characters, and saving joins them again. One
  // blank at the break is hidden, so 66 letters, three spaces and b show b behind two spaces.
  // Without a usable blank the text is cut at 66, as with the single leading space. Control bytes,
  // NUL included, become spaces, but a tab and bytes above 127 stay. That row gives its length,
  // 10, because the NUL would otherwise end the string.
  const struct
  {
    std::string file;
    Lines lines;
    // Left out where saving gives back the bytes that were read. It can copy file because file is
    // declared, and so initialised, before it.
    std::string saved = file;
  } cases[] = {
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\ntwo", {"one", "two"}, "one\r\ntwo\r\n"},
      {"one\rtwo\r", {"one", "two"}, "one\r\ntwo\r\n"},
      {"one\r\n\r\n", {"one", ""}},
      {"\r\n\r\n", {"", ""}},
      {std::string("a\1b\0c\td\xE9\xFF\n", 10), {"a b c\td\xE9\xFF"}, "a b c\td\xE9\xFF\r\n"},
      {a66 + "\r\n", {a66}},
      {a66 + " \r\n", {a66, ""}},
      {a66 + "   b\r\n", {a66, "  b"}},
      {a66 + "bcde\r\n", {a66, "bcde"}},
      {" " + a66 + "\r\n", {" " + a66.substr(1), "a"}},
      {a60 + " " + a60 + "\t" + a60 + "\r\n", {a60, a60, a60}},
      {repeated(a60 + " ", 99) + a60 + "\r\n", Lines(100, a60)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_FALSE(openWith(c.file).partly_read);
    EXPECT_EQ(shownLines(), c.lines);
    EXPECT_FALSE(editor_settings.modified);
    // Saving to the other path proves that the bytes were written; on a.txt the old contents would
    // match in the rows without a saved text.
    EXPECT_EQ(editor_save(otherPath.c_str()), 0);
    EXPECT_EQ(readFile(otherPath), c.saved);
  }
}

TEST_F(EditorText, SettingsChangeTabsLineEndsAndWrapping)
{
  const std::string wide(editor_max_line_length, 'w');
  editor_init();
  editor_settings.word_wrap = editor_settings.cr_lf = false;
  editor_settings.expand_tabs = true;
  ASSERT_EQ(editor_load(folder.write("a.txt", "a\tb\r\n" + wide + "xyz\r\n").c_str()), 0);
  EXPECT_THAT(shownLines(), ElementsAre("a    b", wide, "xyz"));
  // With wrapping off, an overlong line is still cut at the maximum length, but the cut is not
  // saved: xyz follows the last w directly.
  EXPECT_EQ(editor_save(path.c_str()), 0);
  EXPECT_EQ(readFile(path), "a    b\n" + wide + "xyz\n");
}

TEST_F(EditorText, AFileExistsOnlyWhileItHasText)
{
  EXPECT_FALSE(editor_open(path.c_str()).partly_read);
  EXPECT_THAT(shownLines(), ElementsAre(""));
  EXPECT_EQ(editor_save(path.c_str()), 0);
  EXPECT_FALSE(fs::exists(path));

  editor_set_line(0, "new");
  EXPECT_EQ(editor_save_if_modified(), 0);
  EXPECT_EQ(readFile(path), "new\r\n");

  // Deleting the one line leaves an empty text, and saving that removes the file instead of
  // writing an empty one.
  editor_delete_line(0);
  EXPECT_EQ(editor_save_if_modified(), 0);
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(EditorText, TheFileInTheBufferIsNeitherReadAgainNorWrittenUnchanged)
{
  openWith("first\n");
  // Changes the file behind the editor. The buffer keeps first until another file has been opened,
  // and second survives on disk because an unmodified text is not written back.
  folder.write("a.txt", "second\n");
  editor_open(path.c_str());
  EXPECT_THAT(shownLines(), ElementsAre("first"));
  editor_open(otherPath.c_str());
  editor_open(path.c_str());
  EXPECT_THAT(shownLines(), ElementsAre("second"));
}

TEST_F(EditorText, AFailedSaveKeepsFileAndTextAndIsTriedAgainBeforeAnotherFile)
{
  openWith("old\r\n");
  editor_set_line(0, "new");
  blockSaving();
  EXPECT_EQ(editor_save_if_modified(), 1);
  EXPECT_EQ(readFile(path), "old\r\n");
  EXPECT_FALSE(editor_open(path.c_str()).dropped_unsaved_text);

  allowSaving();
  // Opening another file first saves the waiting text, which now succeeds, so nothing is dropped.
  EXPECT_FALSE(editor_open(otherPath.c_str()).dropped_unsaved_text);
  EXPECT_EQ(readFile(path), "new\r\n");
  EXPECT_THAT(shownLines(), ElementsAre("other"));
}

TEST_F(EditorText, DroppingAnUnsavedTextIsReported)
{
  openWith("old\r\n");
  editor_set_line(0, "new");
  blockSaving();
  EXPECT_TRUE(editor_open(otherPath.c_str()).dropped_unsaved_text);
  EXPECT_THAT(shownLines(), ElementsAre("other"));
  EXPECT_FALSE(editor_settings.modified);
}

TEST_F(EditorText, AFailedRemovalIsAFailedSave)
{
  editor_open(path.c_str());
  // The missing file gave an empty text, so saving means removing what is at the path, and a
  // folder there makes that fail.
  fs::create_directory(path);
  EXPECT_EQ(editor_save(path.c_str()), 1);
}

TEST_F(EditorText, AFileThatCannotBeOpenedIsLeftAlone)
{
  const struct
  {
    const char* what;
    std::function<void()> plant;
    fs::file_type type;
  } cases[] = {
      {"a link to itself", [&] { fs::create_symlink(path, path); }, fs::file_type::symlink},
      {"a FIFO, which would wait for a writer", [&] { mkfifo(path.c_str(), 0600); },
       fs::file_type::fifo},
  };
  for (const auto& c : cases) {
    editor_state = {};
    // Removes the link or FIFO itself, so that the next case can be planted at the same path.
    fs::remove(path);
    c.plant();
    EXPECT_TRUE(editor_open(path.c_str()).partly_read) << c.what;
    expectSavingRefused();
    // symlink_status looks at the link without following it, which a link to itself would not
    // allow.
    EXPECT_EQ(fs::symlink_status(path).type(), c.type) << c.what;
  }
}

TEST_F(EditorText, AFileThatFailedToReadIsLeftAloneUntilItHasBeenRead)
{
  for (const bool edited : {false, true}) {
    editor_state = {};
    fs::remove(path);
    fs::create_directory(path); // opens, but every read fails
    EXPECT_TRUE(editor_open(path.c_str()).partly_read);
    fs::remove(path);
    folder.write("a.txt", "precious\n");
    if (edited)
      expectSavingRefused();
    // Unedited, the buffer holds nothing worth keeping and the file is read afresh. Once edited,
    // the buffer stays, empty after expectSavingRefused, and the file must remain protected from
    // it.
    EXPECT_EQ(editor_open(path.c_str()).partly_read, edited);
    EXPECT_THAT(shownLines(), ElementsAre(edited ? "" : "precious"));
    EXPECT_EQ(readFile(path), "precious\n");
  }
}

TEST_F(EditorText, AFileLongerThanTheEditorHoldsIsShownButLeftAlone)
{
  const std::string fullOfLines = repeated("x\r\n", editor_max_lines);
  // Fills the editor exactly, one 66-character word to a line. A single space more already needs
  // another line, as it does after the last line break of fullOfLines.
  const std::string fullParagraph =
      std::string(66, 'x') + repeated(" " + std::string(66, 'x'), editor_max_lines - 1);
  for (const std::string& full : {fullOfLines, fullParagraph}) {
    EXPECT_FALSE(openWith(full).partly_read);
    for (const std::string& file : {full + " ", full + " and much more\r\n"}) {
      EXPECT_TRUE(openWith(file).partly_read);
      EXPECT_EQ(editor_line_count(), editor_max_lines);
      expectSavingRefused();
      EXPECT_TRUE(readFile(path) == file);
    }
  }
}

TEST_F(EditorText, LinePrimitivesStopAtTheLimits)
{
  openWith("a\nb\nc\n");
  const std::string tooWide(editor_max_line_length + 1, 'w');
  EXPECT_EQ(editor_set_line(editor_max_lines, "x"), nullptr);
  EXPECT_EQ(editor_set_line(0, tooWide.c_str()), nullptr);
  EXPECT_EQ(editor_insert_line(0, tooWide.c_str()), nullptr);
  EXPECT_FALSE(editor_settings.modified);

  // Setting a line past the end fills the gap, so the count is now one below the maximum. One
  // insertion fits and the next is refused.
  EXPECT_NE(editor_set_line(editor_max_lines - 2, "last"), nullptr);
  EXPECT_NE(editor_insert_line(1, "fits"), nullptr);
  EXPECT_EQ(editor_insert_line(1, "one too many"), nullptr);
  editor_delete_lines(3, editor_max_lines - 4);
  EXPECT_THAT(shownLines(), ElementsAre("a", "fits", "b", "last"));
}

} // namespace

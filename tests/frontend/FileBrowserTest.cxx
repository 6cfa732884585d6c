/*
 * Tests the file browser from two sides: listing reads a folder straight into browser_entries,
 * while the other tests work the Load Rom screen with buttons and typed letters. Folders, links
 * and files are planted in home, some of them changed while the browser is open. The readdir
 * wrapper at the end can hide the types of the entries, steered by a flag that the listing test
 * sets.
 */
#include <dirent.h>
#include <sys/stat.h>

#include "frontend/file_types.hxx"
#include "frontend/folder_listing.hxx"
#include "tests/support/ProgramTest.hxx"

namespace {

using FileBrowser = ProgramTest;

bool fileSystemKnowsTypes = true;

// browser_read_folder takes no type, so requester_type has to be set before the call.
std::vector<std::string> listing(const char* folder, int type)
{
  requester_type = type;
  browser_read_folder(folder);
  std::vector<std::string> names;
  for (const browser_entry& entry : browser_entries)
    names.push_back(entry.name);
  return names;
}

// The space behind the name keeps a longer name with the same beginning from matching.
bool isHighlighted(const std::string& name)
{
  return find(name + " ", colour_highlight).has_value();
}

TEST_F(FileBrowser, ListsFoldersThenTheWantedFilesInOrder)
{
  // The two names starting with 0x83 differ in their second byte, 0x42 and 0x61, and must sort by
  // its value. Folding case there, as is done for link before Sub, would turn 0x42 into 0x62 and
  // swap them.
  for (const char* name : {"b.bin", "A.a26", "c.ZIP", "notes.txt", ".hidden.bin", "k.cht",
                           "\x83\x61.bin", "\x83\x42.bin"})
    home.write("roms/" + std::string(name), "");
  fs::create_directory(home.path("roms/Sub\x83"));
  // Links are listed as what they lead to: this one as a folder, l.rom as a file. The dangling
  // link and the pipe are neither and must not appear.
  fs::create_directory_symlink("../save", home.path("roms/link"));
  fs::create_symlink("b.bin", home.path("roms/l.rom"));
  fs::create_symlink("nowhere", home.path("roms/dangling.bin"));
  mkfifo(home.path("roms/pipe.bin").c_str(), 0600);

  play([] {
    // The flag stays false after the loop, so the listings below it also run without types.
    for (const bool knowsTypes : {true, false}) {
      fileSystemKnowsTypes = knowsTypes;
      EXPECT_THAT(listing("./roms/", FILE_TYPE_ROM),
                  ElementsAre("..", "link/", "Sub\x83/", "\x83\x42.bin", "\x83\x61.bin", "A.a26",
                              "b.bin", "c.ZIP", "demo.bin", "l.rom"));
    }
    EXPECT_THAT(listing("./roms/", FILE_TYPE_CHT), ElementsAre("..", "link/", "Sub\x83/", "k.cht"));
    EXPECT_THAT(listing("./missing/", FILE_TYPE_ROM), ElementsAre(".."));
    // The top folder offers no way up, so its list starts with a real folder.
    EXPECT_EQ(listing("./", FILE_TYPE_ROM).at(0), "cht/");
  });
}

TEST_F(FileBrowser, WalksThroughFoldersJumpsByLetterAndReopensWhereItPicked)
{
  fs::create_directories(home.path("roms/one"));
  fs::create_directories(home.path("roms/two"));
  for (const char* name : {"bar.bin", "Baz %s%n.bin", "car.bin"})
    home.write("roms/two/" + std::string(name), probe);
  home.write("txt/BAR.TXT", "Best played at night\r\nSecond line\r\n");

  play([] {
    choose("Load Rom");
    choose("two/");
    tap(BUTTON_X);
    EXPECT_TRUE(isHighlighted("two/"));
    // Keeps B down after the folder has opened; the same press must not go on to pick an entry
    // inside it.
    hold(BUTTON_B);
    wait(200);
    release(BUTTON_B);

    hold(BUTTON_START);
    wait(1000);
    release(BUTTON_START);
    type("b");
    EXPECT_TRUE(isHighlighted("bar.bin"));
    EXPECT_TRUE(find(" Best played at night ", colour_notice));
    type("b");
    EXPECT_TRUE(isHighlighted("Baz %s%n.bin"));
    EXPECT_FALSE(find("Best played"));
    // No entry here starts with z, so the highlight stays and the space picks it. The percent
    // signs in the name must reach the screen as plain text.
    type("z ");
    EXPECT_TRUE(sees("Game: Baz %s%n"));

    openMenu();
    choose("Load Rom");
    EXPECT_TRUE(isHighlighted("Baz %s%n.bin"));
  });
}

TEST_F(FileBrowser, DeletesOnlyWhatWasConfirmedAndKeepsWhatItCouldNot)
{
  const std::string longName = "a name that is longer than the list is wide.bin";
  home.write("roms/" + longName, "");
  play([&] {
    choose("Load Rom");
    highlight("a name that");
    tap(BUTTON_RTRIGGER);
    EXPECT_TRUE(sees("Delete a file", colour_warning) && sees("press B to confirm !"));
    tap(BUTTON_A);
    EXPECT_TRUE(fs::exists("roms/" + longName));
    tap(BUTTON_RTRIGGER);
    tap(BUTTON_B);
    EXPECT_FALSE(fs::exists("roms/" + longName) || find("a name that"));

    // Swaps the file for a folder after the list was read, so the browser still offers it as a
    // file and the deletion fails.
    fs::remove("roms/demo.bin");
    fs::create_directory("roms/demo.bin");
    tap(BUTTON_RTRIGGER);
    tap(BUTTON_B);
    EXPECT_TRUE(sees("Can't delete file !"));
    EXPECT_TRUE(isHighlighted("demo.bin") && fs::exists("roms/demo.bin"));
  });
}

TEST_F(FileBrowser, CopesWithTooManyEntriesTooLongNamesAndNoEntryAtAll)
{
  for (int number = 1000; number < 3100; ++number)
    home.write("set/" + std::to_string(number) + ".set", "");
  home.write("roms/" + std::string(251, 'f') + ".bin", probe);
  fs::create_directory(home.path("roms/" + std::string(255, 'd')));

  play([] {
    // There are 2100 files; the list stops at 2048 entries.
    EXPECT_EQ(listing("./set/", FILE_TYPE_SET).size(), 2048u);

    choose("Load Rom");
    choose("ddd");
    choose("fff");
    EXPECT_TRUE(sees("Can't load file !"));

    choose("Load Rom");
    // Empties the folder tree under the open browser, so the buttons and keys below meet entries
    // that are gone or no entry at all.
    for (const auto& entry : fs::directory_iterator("."))
      fs::remove_all(entry);
    for (uInt32 button :
         {BUTTON_X, BUTTON_X, BUTTON_A, BUTTON_RTRIGGER, BUTTON_RIGHT, BUTTON_START})
      tap(button);
    type("a ");
    tap(BUTTON_START);
    tap(BUTTON_Y);
    EXPECT_TRUE(sees("Load Rom"));
  });
}

} // namespace

// The linker sends the front end's calls here.
extern "C" dirent* __real_readdir(DIR* folder);
// A null, which ends the folder, passes through untouched. With the type unknown, the front end
// has to find out by another call what an entry is.
extern "C" dirent* __wrap_readdir(DIR* folder)
{
  dirent* entry = __real_readdir(folder);
  if (entry && !fileSystemKnowsTypes)
    entry->d_type = DT_UNKNOWN;
  return entry;
}

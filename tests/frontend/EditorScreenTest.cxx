/*
 * Plays the text editor inside the running program: buttons and typed keys go in, and the screen
 * and the files under txt are checked. Relative paths inside play name the same files as home does
 * outside it. Leaving the editor saves, so the file checks follow leave.
 */
#include "frontend/vkeyboard_chars.hxx"
#include "tests/support/ProgramTest.hxx"

namespace {

using EditorScreen = ProgramTest;

TEST_F(EditorScreen, ACommentIsWrittenShownInTheBrowserAndRemovedWhenEmpty)
{
  play([] {
    loadRom("demo.bin");
    openMenu();
    choose("New comment");
    tap(BUTTON_START);
    // The backspace takes the x away, so plx becomes pl and then play.
    type(std::string("Hi, 2 plx") + char(vkey_backspace) + "ay");
    tap(BUTTON_SELECT); // this only hides the keyboard
    EXPECT_EQ(find("Hi, 2 play").value().x, 2);
    leave();
    EXPECT_EQ(readFile("txt/demo.txt"), "Hi, 2 play\r\n");

    choose("Load Rom");
    EXPECT_TRUE(find(" Hi, 2 play ", colour_notice));
    leave();
    choose("View comment");
    tap(BUTTON_X, 10);
    leave();
    EXPECT_TRUE(find("New comment") && fs::is_empty("txt"));
  });
}

TEST_F(EditorScreen, CopiesABlockEvenWhenTheShoulderButtonIsLetGoFirst)
{
  home.write("txt/default.txt", "one\ntwo\n");
  play([] {
    const auto withR = [](uInt32 button) {
      hold(BUTTON_RTRIGGER);
      hold(button);
      release(BUTTON_RTRIGGER);
      wait(200);
      release(button);
    };
    choose("View comment");
    withR(BUTTON_SELECT);
    tap(BUTTON_DOWN);
    EXPECT_EQ(pixelAt(8, 0), screen_colour(colour_highlight)) << "the block stands out";
    withR(BUTTON_X);
    tapWith(BUTTON_LTRIGGER, BUTTON_RIGHT);
    withR(BUTTON_A);
    leave();
    // The block runs from the start of one up to and including the t under the cursor, so pasting
    // it after two gives twoone and a new line t.
    EXPECT_EQ(readFile("txt/default.txt"), "one\r\ntwoone\r\nt\r\n");
  });
}

TEST_F(EditorScreen, AFailedSaveIsReportedAndTheTextWaitsForTheNextVisit)
{
  fs::remove(home.path("txt"));
  play([] {
    choose("New comment");
    tap(BUTTON_B, 30); // down to the last row of the screen
    tap(BUTTON_SELECT);
    EXPECT_TRUE(sees("Can't save file !", colour_warning));

    fs::create_directory("txt");
    choose("New comment");
    // Nothing is typed on this visit; the text kept from the failed save is what gets written.
    leave();
    EXPECT_TRUE(find("View comment"));
  });
}

} // namespace

/*
 * Tests the help screen's scrolling by looking at which line of help.txt stands on the top row,
 * and that the manual is narrow enough to be shown.
 */
#include "tests/support/ProgramTest.hxx"

namespace {

using HelpViewer = ProgramTest;

TEST_F(HelpViewer, ScrollsWithinTheLinesThatExist)
{
  std::string text;
  for (int line = 0; line < 30; ++line)
    text += "<" + std::to_string(line) + ">\r\n";
  home.write("help.txt", text);
  play([] {
    const auto topIs = [](const char* line) { return find(line).value().y == 0; };
    choose("Help");
    // A page is 24 lines. The second press would go to 48, past the last line, 29, so the top
    // stays at 24.
    tap(BUTTON_RIGHT, 2);
    EXPECT_TRUE(topIs("<24>"));
    tap(BUTTON_DOWN, 8);
    tap(BUTTON_Y);
    EXPECT_TRUE(topIs("<29>"));
    // From 29 a page back gives 5; the next one stops at 0 instead of -19.
    tap(BUTTON_LEFT);
    EXPECT_TRUE(topIs("<5>"));
    tap(BUTTON_LEFT);
    tap(BUTTON_UP);
    EXPECT_TRUE(topIs("<0>"));
  });
}

TEST_F(HelpViewer, CopesWithAnEmptyFileAndAnEndlessOne)
{
  for (const int lines : {0, 5000}) {
    home.write("help.txt", std::string(lines, '\n'));
    play([&] {
      choose("Help");
      tap(BUTTON_RIGHT, 1 + lines / 28);
      tap(BUTTON_DOWN, 25);
      leave();
      EXPECT_TRUE(find("Load Rom"));
    });
  }
}

TEST_F(HelpViewer, TheManualFitsItsWindow)
{
  std::ifstream manual(home.path("help.txt"));
  for (std::string line; std::getline(manual, line);)
    EXPECT_LE(line.size(), 53u) << line;
}

} // namespace

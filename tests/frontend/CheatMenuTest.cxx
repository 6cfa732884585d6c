/*
 * Plays the cheat menu through button presses in the running program and checks the ten slots, the
 * screen text and the files in the home folder. Each test writes the files it needs before it
 * starts play, then walks the menu by the names of its items, and some finally look at the lives
 * in the probe game, where a press of B costs one. The cheats live in shared frontend state, so
 * the order of the steps inside a session matters.
 */
#include "frontend/cheat_search.hxx"
#include "frontend/cheats.hxx"
#include "frontend/text_helpers.hxx"
#include "tests/support/ProgramTest.hxx"

namespace {

using CheatMenu = ProgramTest;

// Puts a slot into one string, with the status in decimal and the rest in hex, so that one
// comparison covers all its fields: 1 0085 04 Four.
std::string describe(const cheat_entry& cheat)
{
  return std::to_string(cheat.status) + " " + text_hex(cheat.address, 4) + " " +
         text_hex(cheat.value, 2) + " " + cheat.comment;
}

TEST_F(CheatMenu, FindsTheLivesAndHoldsThem)
{
  play([] {
    leave();
    openMenu();
    choose("Cheats");
    choose("Save RAM");
    EXPECT_TRUE(sees("Ram saved !"));
    leave();
    leave();
    // The press changes the number of lives after the RAM was saved, which gives the scan an old
    // and a new value to look for.
    tap(BUTTON_B);

    openMenu();
    choose("Cheats");
    for (const auto& [item, steps] :
         {std::pair{"Scan Old", 6}, {"Scan New", 5}, {"Poke Value", 4}}) {
      highlight(item);
      tap(BUTTON_RIGHT, steps);
    }
    EXPECT_EQ(cheat_match_count, 1) << "each byte once, and not at its mirrors";
    EXPECT_TRUE(find("0085"));
    EXPECT_TRUE(find("Back to Menu") && find("Reset cheat"));
    highlight("Add Cheat");
    hold(BUTTON_A);
    // Held long enough for a key repeat, which must not add the match to a second slot.
    wait(400);
    release(BUTTON_A);
    settle();
    EXPECT_TRUE(find("[X] 0085-07 Cheat 0085", colour_chosen_slot));
    EXPECT_EQ(frontend.cheats[8].status, cheat_empty) << "a long press adds them once";
    choose("Save cheat");
    leave();
    leave();
    // Three lost lives would show if the cheat did not put the 7 back.
    tap(BUTTON_B, 3);
    EXPECT_EQ(Probe::read(Probe::Lives), 7);
  });
  EXPECT_THAT(readFile(home.path("cht/default.cht")), testing::StartsWith("1,85,7,Cheat 0085\n"));
}

TEST_F(CheatMenu, EditsTheSlotsOfAFile)
{
  // Only the second and the last of these lines are loaded. The others are a comment, an empty
  // status, a bad address and a line without its third comma. Numbers that are too long keep their
  // low digits, 12345 becoming 2345 and 1FF becoming FF.
  std::string file = "# 1,1,1,\n1,f0,0,One, two\n0,1,1,off\n1,zz,1,bad\n1,1,1\n2,12345,1FF,"
                     "a comment of more than 24 characters\n";
  // With these there are twelve usable lines for ten slots, so the last two are dropped.
  for (int extra = 0; extra < 10; ++extra)
    file += "7,1FFF,1,\n";
  home.write("cht/many.cht", file);

  play([&] {
    choose("Cheats");
    choose("Enable");
    EXPECT_TRUE(sees("Cheat is empty !"));
    choose("All");
    EXPECT_TRUE(sees("Cheats are empty !"));
    choose("Load cheat");
    choose("many.cht");
    EXPECT_EQ(describe(frontend.cheats[1]), "2 2345 FF a comment of more than 2");
    EXPECT_EQ(describe(frontend.cheats[9]), "7 1FFF 01 ");

    choose("All");
    highlight("Value  :");
    tap(BUTTON_B);
    // All has turned status 1 into 2, and one step down from value 0 wraps to FF.
    EXPECT_EQ(describe(frontend.cheats[0]), "2 00F0 FF One, two");
    // Left from the first slot wraps to the last, which is why slot 9 is the one enabled next.
    tap(BUTTON_LEFT);
    choose("Enable");
    EXPECT_EQ(describe(frontend.cheats[9]), "1 1FFF 01 ");

    // Twelve equal bytes are more than the slots can take, so the count and the list of kept
    // matches must differ.
    for (uInt16 address = 0xC0; address < 0xCC; ++address)
      core_poke(address, 0x5A);
    choose("Save RAM");
    cheat_scan_old = cheat_scan_new = 0x5A;
    choose("Scan Old");
    EXPECT_TRUE(find(" ... (" + std::to_string(cheat_match_count) + ")"));
    EXPECT_GT(cheat_match_count, max_kept_matches);
    ASSERT_EQ(cheat_matches.size(), 10u) << "as many as there are slots";
    EXPECT_TRUE(std::is_sorted(cheat_matches.begin(), cheat_matches.end()));
    EXPECT_GE(cheat_matches.front(), 0x80) << "no register and no ROM";
    EXPECT_LE(cheat_matches.back(), 0xFF);
    choose("Add Cheat");
    EXPECT_EQ(frontend.cheats[9].address, cheat_matches[0]) << "only the selected slot gives way";
    EXPECT_EQ(frontend.cheats[8].address, 0x1FFF);

    choose("Delete");
    EXPECT_EQ(describe(frontend.cheats[9]), "0 0000 00 ");
    tap(BUTTON_RTRIGGER);
    EXPECT_TRUE(sees("Reset cheat !"));
    settle();
    EXPECT_EQ(frontend.cheats[0].status, cheat_empty);
    tap(BUTTON_LTRIGGER);
    EXPECT_TRUE(sees("Load Keyboard"));
    leave();
    EXPECT_TRUE(find("Load Rom"));
  });
}

TEST_F(CheatMenu, ImportsTheLinesThatAreCheats)
{
  // Numbers are cut to four and two hex digits and comments to 24 characters. In the second case
  // the 1 serves as the value and also begins the comment.
  const std::pair<std::string, const char*> cases[] = {
      {"80-FF Infinite lives", "1 0080 FF Infinite lives"},
      {"  1F80- 1   x", "1 1F80 01 1   x"},
      {"12345-1FF   big", "1 2345 FF big"},
      {"80-FF", "1 0080 FF "},
      {"1-2 123456789012345678901234567890", "1 0001 02 123456789012345678901234"},
      {"Some game", "0 0000 00 "},
      {"", "0 0000 00 "},
  };
  for (const auto& c : cases) {
    // The blank lines in front move the cheat to the third line, which is why the list is walked
    // with buttons.
    home.write("cheat.txt", "\n   \r\n" + c.first + "\r\n");
    play([&] {
      choose("Cheats");
      choose("Import");
      for (uInt32 button : {BUTTON_RIGHT, BUTTON_DOWN, BUTTON_A})
        tap(button);
      EXPECT_EQ(describe(frontend.cheats[0]), c.second);
      // Only a line that holds a cheat leads back to the cheat menu; otherwise the list stays
      // open.
      EXPECT_EQ(find("Load cheat").has_value(), frontend.cheats[0].status != cheat_empty);
    });
  }
}

TEST_F(CheatMenu, ImportsWhatTheEditorHasJustWritten)
{
  // Without the file Import has to complain first, so the later success can come only from what
  // the editor wrote in the same session.
  fs::remove(home.path("cheat.txt"));
  play([] {
    choose("Cheats");
    choose("Import");
    EXPECT_TRUE(sees("no cheat file found !"));
    leave();
    choose("Edit");
    tap(BUTTON_START);
    type("85-4 Four");
    tap(BUTTON_START);
    leave();
    choose("Import");
    tap(BUTTON_B);
    EXPECT_EQ(describe(frontend.cheats[0]), "1 0085 04 Four");
    EXPECT_FALSE(frontend.has_comment);
  });
}

TEST_F(CheatMenu, StartLAndREndTheProgramInAnyOrderHereAndInTheListAndTheEditor)
{
  home.write("cht/default.cht", "1,85,1,\n");
  for (const std::string screen : {"Load cheat", "Import", "Edit"}) {
    uInt32 order[] = {BUTTON_START, BUTTON_LTRIGGER, BUTTON_RTRIGGER};
    // next_permutation stops after the highest order, so all six are tried only if the array
    // starts out sorted.
    do {
      playToTheEnd([&] {
        choose("Cheats");
        if (screen != "Load cheat")
          choose(screen);
        for (const uInt32 button : order) {
          // A tap on the right trigger alone empties the slots. Finding the first one still
          // enabled before the later presses shows that holding a button does not yet set off its
          // own action.
          EXPECT_EQ(frontend.cheats[0].status, cheat_enabled);
          hold(button);
          wait(400);
        }
      });
    } while (std::next_permutation(order, order + 3));
  }
}

TEST_F(CheatMenu, OnlyAnEnabledCheatIsPokedAndOnEveryFrame)
{
  // Either later line, poked too, would overwrite the first.
  home.write("cht/default.cht", "1,85,5,on\n2,85,3,off\n7,85,4,odd\n");
  play([] {
    leave();
    tap(BUTTON_B, 2); // each press costs a life
    wait(100);
    EXPECT_EQ(Probe::read(Probe::Lives), 5);
  });
}

} // namespace

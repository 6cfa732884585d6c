/*
 * Exercises the settings, joystick and keyboard menus together with the text files that keep their
 * values. A menu edits values that take effect on Select and are dropped on Y, while saving writes
 * them to a file named after the game. Each play() is a new start of the program in the same home,
 * so a file written before it, by the test or by an earlier start, is what the program reads. The
 * tables name items by text on the screen, so renaming a menu line means changing them too.
 */
#include "frontend/key_mapping.hxx"
#include "tests/support/FileSizeLimit.hxx"
#include "tests/support/ProgramTest.hxx"

namespace {

using OptionMenus = ProgramTest;

// The button acts on whatever line is highlighted, so the highlight has to move first.
void step(const std::string& item, uInt32 button, int times = 1)
{
  highlight(item);
  tap(button, times);
}

TEST_F(OptionMenus, ChangesApplyOnSelectAndNotOnYAndAreSavedForTheGame)
{
  const struct
  {
    const char* menu;
    const char* saveItem;
    std::string file;
    // These are plain function pointers, so the lambdas in the table cannot capture anything.
    void (*change)();
    bool (*isApplied)();
    // Just the beginning of the file is compared. The number of lines guards the rest, so an added
    // key has to be counted here.
    const char* begins;
    int lines;
  } cases[] = {
      {"Settings", "Save settings", "set/default.set",
       [] {
         step("Sound enable", BUTTON_A);
         step("Display fps", BUTTON_RIGHT);
         step("Speed limiter", BUTTON_B, 2);
         step("Skip frame", BUTTON_RIGHT, 4);
         step("Render mode", BUTTON_RIGHT);
         // Left of the default mode 0 wraps round to 3.
         step("Flicker mode", BUTTON_LEFT);
         step("Clock frequency", BUTTON_A);
       },
       [] { return frontend.applied_clock == 326 && frontend.atari_flicker_mode == 3; },
       "psp_cpu_clock=326\npsp_skip_max_frame=4\natari_view_fps=1\natari_snd_enable=0\n"
       "atari_render_mode=0\natari_flicker_mode=3\natari_speed_limiter=58\n",
       7},
      {"Joystick", "Save joystick", "joy/default.joy",
       [] {
         step("Swap Analog", BUTTON_B);
         // The default period is 10, so two steps store 12.
         step("Auto fire period", BUTTON_RIGHT, 2);
         step("Atari paddle  ", BUTTON_LEFT);
         step("Atari paddle speed", BUTTON_RIGHT);
       },
       [] { return frontend.psp_reverse_analog && frontend.atari_auto_fire_period == 12; },
       "psp_reverse_analog=1\natari_auto_fire_period=12\natari_paddle_speed=3\n"
       "atari_paddle_enable=0\n",
       4},
      {"Keyboard", "Save Keyboard", "kbd/default.kbd",
       [] {
         step("Down     :", BUTTON_RIGHT);
         highlight("A        :");
         // Start opens the on-screen keyboard for the highlighted line and closes it again, so the
         // key typed in between becomes A's mapping, 5.
         tap(BUTTON_START);
         type("x\x17"); // a letter, which does nothing, and the left difficulty switch
         tap(BUTTON_START);
         // The right trigger moves on to the L set, so the next step turns L_UP from 16 to 15
         // while the plain UP stays 16. The left trigger goes back.
         tap(BUTTON_RTRIGGER);
         step("Up       :", BUTTON_LEFT);
         tap(BUTTON_LTRIGGER);
       },
       [] { return mapping_sets[set_plain][map_a] == 5 && mapping_sets[set_l][map_up] == 15; },
       "UP=16\nRIGHT=19\nDOWN=18\nLEFT=18\nX=10\nA=5\nB=15\nY=7\nSELECT=-1\nSTART=-1\n"
       "LTRIGGER=-2\nRTRIGGER=-3\nJOY_FIRE=15\nJOY_UP=11\nJOY_RIGHT=14\nJOY_DOWN=12\nJOY_LEFT=13\n"
       "L_UP=15\nL_RIGHT=19\nL_DOWN=17\nL_LEFT=18\nL_X=32\nL_A=31\nL_B=33\nL_Y=29\n",
       51},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.menu);
    play([&] {
      // Y has to come first: it must leave the values unapplied, so that the same steps start from
      // the same defaults in the Select round.
      for (const uInt32 button : {BUTTON_Y, BUTTON_SELECT}) {
        choose(c.menu);
        c.change();
        tap(button);
        EXPECT_EQ(c.isApplied(), button == BUTTON_SELECT);
      }
      choose(c.menu);
      choose(c.saveItem);
      EXPECT_TRUE(sees("File saved !", colour_notice));
      {
        // Ten bytes are fewer than any of the three files needs. The file is read after this
        // failure, which shows that the earlier good save survived it.
        const FileSizeLimit fullCard(10);
        choose(c.saveItem);
      }
      EXPECT_TRUE(sees("Can't save file !", colour_warning));
    });

    const std::string saved = readFile(home.path(c.file));
    EXPECT_THAT(saved, testing::StartsWith(c.begins));
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), c.lines);
    // A fresh start must pick the file up by itself. Removing it afterwards gives the next case
    // the defaults again.
    play([&] { EXPECT_TRUE(c.isApplied()); });
    fs::remove(home.path(c.file));
  }
}

TEST_F(OptionMenus, ValuesWrapOrStopAndWildOnesFromAFileDoNoHarm)
{
  const struct
  {
    const char* menu;
    const char* line;
    const char* item;
    // The value shown right after loading, before any button; the last field is the value after
    // one press.
    const char* shown;
    uInt32 button;
    const char* then;
  } cases[] = {
      {"Settings", "atari_speed_limiter=60", "Speed limiter", "60 fps", BUTTON_RIGHT, "no"},
      {"Settings", "atari_speed_limiter=-2147483648", "Speed limiter", "no", BUTTON_LEFT, "60 fps"},
      {"Settings", "psp_skip_max_frame=0", "Skip frame", "0", BUTTON_LEFT, "0"},
      {"Settings", "psp_skip_max_frame=99999999999", "Skip", "2147483647", BUTTON_RIGHT, "25"},
      {"Settings", "atari_flicker_mode=77", "Flicker mode", "simple", BUTTON_RIGHT, "none"},
      {"Settings", "psp_cpu_clock=426", "Clock", "426", BUTTON_RIGHT, "432"},
      {"Settings", "psp_cpu_clock=-2147483648", "Clock", "-2147483648", BUTTON_LEFT, "216"},
      {"Joystick", "atari_auto_fire_period=19", "period", "20", BUTTON_RIGHT, "20"},
      {"Joystick", "atari_auto_fire_period=2147483647", "period", "2147483648", BUTTON_LEFT,
       "2147483647"},
      {"Joystick", "atari_paddle_speed=3", "paddle speed", "3", BUTTON_RIGHT, "1"},
      {"Keyboard", "B=38", "B        :", "C_SCREEN", BUTTON_RIGHT, "R MAPPING"},
      {"Keyboard", "B=21", "B        :", "P0_Resistanc", BUTTON_A, "P0_Resistanc"},
      {"Keyboard", "B=-50", "B        :", "KEY -50", BUTTON_LEFT, "C_SCREEN"},
  };
  for (const auto& c : cases) {
    // The line goes into all three files, so a case need not say where its key belongs. In the
    // other two it is a key they do not have.
    for (const char* file : {"set/default.set", "joy/default.joy", "kbd/default.kbd"})
      home.write(file, c.line);
    play([&] {
      // The game runs with the wild value for a moment before the menu gets to correct it.
      leave();
      tap(BUTTON_B);
      openMenu();
      choose(c.menu);
      highlight(c.item);
      EXPECT_TRUE(showsValue(c.shown)) << c.line;
      tap(c.button);
      EXPECT_TRUE(showsValue(c.then)) << c.line;
    });
  }
}

TEST_F(OptionMenus, LoadAnotherGamesFileAndResetToTheDefaults)
{
  home.write("set/default.set", "atari_speed_limiter=50\n");
  home.write("kbd/default.kbd", "X=16\n");
  home.write("set/other.set", "atari_flicker_mode=2\npsp_skip_max_frame=1\n");
  home.write("joy/other.joy", "atari_paddle_speed=1\n");
  // A=-2 makes A the switch to the L set, which is the entry expected in the R set below.
  home.write("kbd/other.kbd", "B=9\nL_B=9\nA=-2\n");
  play([] {
    for (const auto& [menu, item] : {std::pair{"Settings", "Load settings"},
                                     {"Joystick", "Load joystick"},
                                     {"Keyboard", "Load Keyboard"}}) {
      choose(menu);
      choose(item);
      choose("other.");
      EXPECT_TRUE(sees("File loaded !", colour_notice)) << menu;
      choose("Back to Menu");
    }
    EXPECT_EQ(frontend.atari_flicker_mode, 2);
    EXPECT_EQ(frontend.atari_speed_limiter, 50) << "what a .set file leaves out stays as it was";
    EXPECT_EQ(mapping_sets[set_plain][map_x], key_reset) << "and in a .kbd file, takes its default";
    EXPECT_EQ(frontend.atari_paddle_speed, 1);
    EXPECT_EQ(mapping_sets[set_r][map_a], key_l_set) << "a set switch is mirrored";

    choose("Keyboard");
    choose("Set Hotkeys");
    settle();
    // The hotkeys replace both entries that the file had set to 9.
    EXPECT_EQ(mapping_sets[set_l][map_b], hotkey_save);
    EXPECT_EQ(mapping_sets[set_plain][map_b], key_select);
    choose("Reset Keyboard");
    // The reset holds although Y drops edits, so it acts at once and does not wait for Select.
    tap(BUTTON_Y);
    EXPECT_EQ(mapping_sets[set_plain][map_b], key_j0_fire);

    // The left trigger opens the settings from the main menu, and the right one resets the menu
    // that is open.
    tap(BUTTON_LTRIGGER);
    tap(BUTTON_RTRIGGER);
    EXPECT_TRUE(sees("Reset Settings !", colour_warning));
    choose("Joystick");
    tap(BUTTON_RTRIGGER);
    EXPECT_TRUE(sees("Reset joystick !", colour_warning) && sees("Load Rom"));
    EXPECT_EQ(frontend.atari_flicker_mode, 0);
    // Resetting the settings leaves the frame skip alone: 1 is still the value from other.set.
    EXPECT_EQ(frontend.psp_skip_max_frame, 1);
    EXPECT_EQ(frontend.atari_paddle_speed, 2);
  });
}

TEST_F(OptionMenus, ABrokenSkinIsPassedOverWithTheOldOneStillShowing)
{
  // The percent signs would be taken for conversions if the name were ever used as a format
  // string, and 251 characters test the path buffers.
  const std::string longName = "z" + std::string(250, '%');
  for (const std::string& skin : {std::string("broken"), std::string("empty"), longName})
    fs::create_directory(home.path("graphics/" + skin));
  // Copying fills the long-named folder with a complete skin. The other two stay without pictures.
  fs::copy(home.path("graphics/default"), home.path("graphics/" + longName));
  play([&] {
    choose("Keyboard");
    highlight("Skin");
    EXPECT_TRUE(showsValue("default"));
    tap(BUTTON_RIGHT);
    EXPECT_TRUE(sees("Can't load file !", colour_warning));

    settle();
    // Taken while the on-screen keyboard is hidden. A different pixel after Start means that the
    // default skin's pictures are still there to be drawn.
    const uInt16 background = pixelAt(315, 115);
    tap(BUTTON_START);
    EXPECT_NE(pixelAt(315, 115), background);
    tap(BUTTON_START);

    // Stepping on from the skin that failed must reach the usable one, so a failure does not trap
    // the selection.
    step("Skin", BUTTON_RIGHT);
    EXPECT_FALSE(find("Can't load file !"));
    EXPECT_TRUE(find("z%%%%%%%%%%", colour_highlight));
  });
}

} // namespace

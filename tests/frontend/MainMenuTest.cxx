/*
 * Drives the main menu with scripted button presses and compares three things: what the screen
 * shows, what lies in the home directory, and what the running probe game holds in memory. Code
 * inside play() uses paths relative to the home, and code around it goes through home. Files
 * outlive a run, so one test can save in a first start and load in a second. The probe starts with
 * 9 lives and BUTTON_B costs one, which makes the number of lives a marker of which state is in
 * force.
 */
#include "emucore/Console.hxx"
#include "emucore/System.hxx"
#include "emucore/TIARegisters.hxx"
#include "frontend/pictures.hxx"
#include "frontend/png_file.hxx"
#include "frontend/save_slots.hxx"
#include "tests/support/FileSizeLimit.hxx"
#include "tests/support/ProgramTest.hxx"

namespace {

using MainMenu = ProgramTest;

// Leaves the menu, plays until that many lives are lost, and comes back.
void loseLives(int count)
{
  // Select both leaves the menu and opens it again, so callers must start from the open menu and
  // end there too. A count of 0 presses no B but still lets the game take over in between.
  tap(BUTTON_SELECT);
  tap(BUTTON_B, count);
  tap(BUTTON_SELECT);
}

TEST_F(MainMenu, ASavedGameAndItsPictureAreThereOnTheNextDay)
{
  home.write("roms/My Game.a26", probe);
  playToTheEnd([] {
    EXPECT_TRUE(find("Load Rom", colour_highlight));
    loadRom("My Game.a26");
    tap(BUTTON_B, 2);
    core_poke(Probe::TopColour, 0x46);
    wait(100);
    openMenu();
    highlight("Save Slot");
    // One step left of slot 0 wraps to slot 4, which is why the file looked for below ends in _4.
    tap(BUTTON_LEFT);
    tap(BUTTON_B);
    EXPECT_TRUE(sees("File saved !", colour_notice));

    choose("Exit");
    EXPECT_TRUE(sees("press B to confirm !", colour_warning));
    // A turns the question down and the program goes on. The second Exit, answered with B, is the
    // one that ends it.
    tap(BUTTON_A);
    choose("Exit");
    tap(BUTTON_B);
  });
  EXPECT_TRUE(fs::exists(home.path("save/sav_My Game_4.sta")));

  play([] {
    EXPECT_FALSE(find("- used"));
    loadRom("My Game.a26");
    openMenu();
    // The line is right-aligned to x = 360: its 13 characters of 6 pixels take 78, so it starts at
    // 282.
    EXPECT_EQ(find("Game: My Game").value().x, 360 - 6 * 13);
    choose("Load Slot");
    EXPECT_TRUE(sees("Slot is empty !", colour_notice));
    tap(BUTTON_RIGHT, 4);
    EXPECT_EQ(find("- used", colour_chosen_slot).value().y, 75);
    // Frame pixel (200, 120) is at (100, 60) in a picture of half the size, so with the picture's
    // corner at (190, 115) it shows at (290, 175). It is read before loading, to be compared with
    // the real frame afterwards.
    const uInt16 inThumbnail = pixelAt(290, 175);
    tap(BUTTON_A);
    settle();
    wait(100);
    EXPECT_EQ(Probe::read(Probe::Lives), 7);
    EXPECT_EQ(pixelAt(200, 120), inThumbnail);

    openMenu();
    choose("Delete Slot");
    EXPECT_TRUE(sees("File deleted !"));
    // An empty folder shows that the picture went along with the state.
    EXPECT_TRUE(fs::is_empty("save"));
  });
}

TEST_F(MainMenu, ASlotsPictureIsTheWholeFrameAtHalfSize)
{
  play([] {
    leave();
    // A new colour on every line, and stripes across them: the probe leaves the playfield alone.
    core_poke(Probe::TopColour, 0x12);
    core_poke(Probe::ColourStep, 2);
    // The playfield registers are poked straight onto the bus, while the probe's own variables go
    // through core_poke. The wait that follows lets frames be drawn with both.
    System& bus = activeHost->runningConsole()->bus();
    bus.poke(TIARegister::COLUPF, 0x0E);
    bus.poke(TIARegister::PF1, 0x5A);
    bus.poke(TIARegister::PF2, 0x3C);
    wait(100);
    openMenu();
    choose("Save Slot");

    const surface_handle saved(surface_create(thumbnail_width, thumbnail_height));
    ASSERT_TRUE(png_load_surface(saved.get(), "save/sav_default_0.png"));
    for (int y = 0; y < thumbnail_height; ++y) {
      // The picture takes every second pixel of every second line without blending: its pixel (10,
      // 7) must equal frame pixel (20, 14) exactly.
      for (int x = 0; x < thumbnail_width; ++x)
        ASSERT_EQ(surface_row(saved.get(), y)[x], *back_pixel_at(2 * x, 2 * y)) << x << ", " << y;
    }
  });
}

TEST_F(MainMenu, SlotFailuresAreReportedAndCostNoSave)
{
  play([] {
    const std::string state = "save/sav_default_0.sta";
    const std::string picture = "save/sav_default_0.png";
    choose("Save Slot");
    // The bytes of the good save, made with 9 lives, are kept to prove later that a failed save
    // left them alone.
    const std::string saved = readFile(state);
    loseLives(1);
    {
      // The limit lasts until the end of this block, so the checks after it run under normal
      // conditions.
      const FileSizeLimit fullCard(100);
      choose("Save Slot");
    }
    EXPECT_TRUE(sees("Can't save file !", colour_warning));
    EXPECT_EQ(readFile(state), saved);
    EXPECT_TRUE(fs::exists(picture));

    // A folder under the temporary name keeps the picture from being written while the state still
    // can be. The save then counts as done, but the old picture has to go.
    fs::create_directory(picture + ".tmp");
    choose("Save Slot");
    EXPECT_TRUE(sees("File saved !"));
    EXPECT_FALSE(fs::exists(picture)) << "it would show the earlier save";

    // A state cut to 200 bytes must be refused as a whole: the game keeps its 8 lives and takes
    // nothing from the 9 of the file.
    writeFile(state, saved.substr(0, 200));
    choose("Load Slot");
    EXPECT_TRUE(sees("Can't load file !", colour_warning));
    EXPECT_EQ(Probe::read(Probe::Lives), 8);

    fs::remove(state);
    fs::create_directory(state);
    choose("Delete Slot");
    EXPECT_TRUE(sees("Can't delete file !", colour_warning));
    EXPECT_TRUE(fs::exists(state) && find("- used"));
    // Slots run from 0 to 4, so 5 and -1 are just outside. Each call has to report its failure as
    // 1 to make the sum 3.
    EXPECT_EQ(slot_save(5) + slot_load(-1) + slot_delete(5), 3);
  });
}

TEST_F(MainMenu, AGameWhoseNameIsTooLongForAPathWritesNothing)
{
  // The cartridge's file name has 244 characters and still loads. A slot adds "sav_", "_0" and
  // ".sta" to the 240, and that save must fail without leaving a shortened or partial file.
  home.write("roms/" + std::string(240, 'n') + ".bin", probe);
  play([] {
    loadRom("nnnn");
    EXPECT_TRUE(sees("File loaded !"));
    openMenu();
    choose("Save Slot");
    EXPECT_TRUE(sees("Can't save file !"));
    EXPECT_TRUE(fs::is_empty("save"));
  });
}

TEST_F(MainMenu, AScreenshotTakesTheFirstFreeNumberAndThenTheOldestFilesAcrossStarts)
{
  // With 0, 1 and 3 taken, the first free number is 2 and the next one after that is 4.
  for (const char* number : {"0", "1", "3"})
    home.write("scr/screenshot_" + std::string(number) + ".png", "older");
  play([] {
    const auto takeScreenshot = [](const std::string& expectedFile) {
      choose("Save Screenshot");
      wait(300);
      savePicture("seen.png");
      // Comparing inside EXPECT_TRUE keeps a failure from printing two whole pictures.
      EXPECT_TRUE(readFile(expectedFile) == readFile("seen.png")) << expectedFile;
    };
    EXPECT_EQ(frontend.screenshot_index, 2) << "the number the menu shows";
    loseLives(0);
    core_poke(Probe::TopColour, 0x0E);
    takeScreenshot("scr/screenshot_2.png");
    EXPECT_NE(pixelAt(200, 120), 0);
    EXPECT_EQ(frontend.screenshot_index, 4);

    const auto now = fs::file_time_type::clock::now();
    for (int number = 0; number < 10; ++number) {
      const std::string file = "scr/screenshot_" + std::to_string(number) + ".png";
      if (!fs::exists(file))
        writeFile(file, "older");
      // With all ten numbers in use, 5 and 8 tie as the oldest and the lower one is replaced. Its
      // new time makes it the youngest, which leaves 8 as the next index.
      const bool oldest = number == 5 || number == 8;
      fs::last_write_time(file, oldest ? now - std::chrono::hours(1) : now);
    }
    openMenu();
    takeScreenshot("scr/screenshot_5.png");
    EXPECT_EQ(frontend.screenshot_index, 8);
    EXPECT_EQ(readFile("scr/screenshot_4.png"), "older");

    // No screenshot can take the place of a folder, however old.
    fs::remove("scr/screenshot_8.png");
    fs::create_directory("scr/screenshot_8.png");
    fs::last_write_time("scr/screenshot_8.png", now - std::chrono::hours(2));
    openMenu();
    // The folder is passed over although it is oldest. Of the files left, those stamped with the
    // same time tie again, and 0 is the lowest.
    takeScreenshot("scr/screenshot_0.png");
  });
}

TEST_F(MainMenu, SetsTheVolumeResetsAndPausesTheSound)
{
  play([] {
    highlight("Volume");
    hold(BUTTON_RIGHT);
    wait(2000);
    release(BUTTON_RIGHT);
    EXPECT_TRUE(showsValue("100"));
    // The volume goes out in hexadecimal, twice in one word: 100 is 64.
    EXPECT_EQ(ScriptedPlatform::deviceWrites.back(), "mixer 6464");
    tap(BUTTON_LEFT);
    EXPECT_THAT(mixer_get_volume(), testing::AllOf(testing::Ge(94), testing::Le(98)));

    tap(BUTTON_UP, 2);
    EXPECT_TRUE(find("Exit", colour_highlight));
    loseLives(3);
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_PAUSED);
    tap(BUTTON_RTRIGGER);
    EXPECT_TRUE(sees("Reset Atari !", colour_warning));
    wait(1200);
    EXPECT_EQ(Probe::read(Probe::Lives), 9);
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_PLAYING);
  });
}

TEST_F(MainMenu, NamesTheGameAfterItsFileOrItsSave)
{
  play([] {
    // The folder is dropped, and "sav_" in either case is removed together with a slot number, but
    // just when a name stands between them and the number is a real slot. So "_b" stays in
    // Gamma_b, 9 is no slot, and an empty name becomes "default".
    for (const auto& [given, name] : {std::pair{"./roms/Gamma", "Gamma"},
                                      {"SAV_Gamma_b_3", "Gamma_b"},
                                      {"sav_Gamma_9", "sav_Gamma_9"},
                                      {"sav_3", "sav_3"},
                                      {"sav_x_", "sav_x_"},
                                      {"roms/", "default"}}) {
      game_set_name(given);
      EXPECT_STREQ(frontend.game_name, name);
    }
  });
}

} // namespace

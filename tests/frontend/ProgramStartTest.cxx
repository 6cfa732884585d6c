/*
 * Checks how the program starts and ends, how it programs the clock and mixer, and how held
 * buttons are timed. The scripted platform records each device write as text in deviceWrites, so
 * the tests compare order as well as content. Tests clear that list before the step they look at,
 * since the writes made at the start are in it too. Times are simulated through wait() or passed
 * in directly, which allows limits to be tested to the microsecond.
 */
#include <SDL.h>
#include <fcntl.h>

#include "frontend/audio.hxx"
#include "frontend/cpu_clock.hxx"
#include "tests/support/ProgramTest.hxx"

namespace {

using Program = ProgramTest;
using ScriptedPlatform::deviceWrites;

TEST_F(Program, SaysWhyItCannotStartWithoutAKeyboardSkin)
{
  const auto failsWith = [&](const std::string& message) {
    const int status = home.run([] {
      // Standard output is redirected inside the run, so the file holds the program's message and
      // nothing from the test.
      dup2(creat("output", 0600), STDOUT_FILENO);
      ScriptedPlatform::run([] {});
    });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(readFile(home.path("output")), message);
  };
  home.write("graphics/default/nums_t.png", "no picture");
  failsWith("can't load image ./graphics/default//nums_t.png\n");
  // One unreadable picture and a missing folder are told apart, so the folder must not go before
  // the first check.
  fs::remove_all(home.path("graphics/default"));
  failsWith("no keyboard skin in ./graphics/ directory !\n");
}

TEST_F(Program, RunsWithNothingButASkinAndOneCartridge)
{
  for (const char* name : {"default.bin", "background.png", "help.png", "splash.png", "thumb.png",
                           "help.txt", "cheat.txt", "save", "txt"})
    fs::remove_all(home.path(name));
  // Without its folder a save has to fail with a message, and the cartridge must still load
  // afterwards.
  play([] {
    choose("Save Slot");
    EXPECT_TRUE(sees("Can't save file !", colour_warning));
    choose("Help");
    EXPECT_TRUE(sees("no help file found !"));
    leave();
    loadRom("demo.bin");
    EXPECT_TRUE(sees("File loaded !", colour_notice));
  });
}

TEST_F(Program, ProgramsTheClockAndTheRefreshInOrder)
{
  const struct
  {
    int mhz;
    std::string divider, pll, refresh;
  } cases[] = {{216, "1", "11000120", "3E"},
               {300, "2", "18000120", "52"},
               {336, "2", "1B000120", "7B"},
               {400, "3", "20000120", "7B"},
               {432, "3", "23000120", "7B"}};
  play([&] {
    EXPECT_THAT(deviceWrites, ElementsAre("mixer 4646")) << "the power-on clock is not written";
    for (const auto& c : cases) {
      deviceWrites.clear();
      // The first request makes the five writes. The repeated one and those just outside 216 to
      // 432 must add none, or the exact list below would not match.
      for (int mhz : {c.mhz, c.mhz, 215, 433})
        clock_request_mhz(mhz);
      EXPECT_THAT(deviceWrites,
                  ElementsAre("clock 6C " + c.divider, "clock 00 40022220", "clock 10 " + c.pll,
                              "memory 8C " + c.refresh, "memory 88 " + c.refresh));
    }
  });
}

TEST_F(Program, TakesTheDefaultGamesClockAndPutsThePowerOnClockBack)
{
  home.write("set/default.set", "# note\nPSP_CPU_CLOCK=300\r\natari_view_fps = 1\nnonsense\n");
  const auto script = [] {
    // The third write of a clock change carries the word for 300, so nothing else is written
    // before that change. The key matches in capitals and with a carriage return after its value.
    EXPECT_EQ(deviceWrites.at(2), "clock 10 18000120");
    EXPECT_EQ(frontend.atari_view_fps, 0) << "blanks around the sign make another key";
    deviceWrites.clear();
  };
  // The second function sees the writes made after the script, on the way out. The word is the one
  // listed above for 336.
  play(script, [] { EXPECT_THAT(deviceWrites, testing::Contains("clock 10 1B000120")); });
}

TEST_F(Program, AHeldButtonRepeatsAfter150001Microseconds)
{
  play([] {
    choose("Joystick");
    highlight("Auto fire period");
    ScriptedPlatform::send({platform_event::button_down, BUTTON_RIGHT});
    // The first millisecond lets the press be seen and take its own step. After 150 more the delay
    // is reached but not exceeded, and the last millisecond exceeds it.
    wait(1);
    EXPECT_TRUE(showsValue("12"));
    wait(150);
    EXPECT_TRUE(showsValue("12"));
    wait(1);
    EXPECT_TRUE(showsValue("13"));
  });
}

TEST_F(Program, AVolumeKeyStepsAtOnceThenAfter300AndEvery100Milliseconds)
{
  play([] {
    std::vector<int> volumes;
    for (uInt32 time_us : {0, 300000, 300001, 400001, 400002}) {
      // With both keys held, down wins. From 70 the first call steps at once to 68, 300000 is not
      // yet past the delay but 300001 is, and the next step needs more than 100000 after that.
      button_state state = {BUTTON_VOLUME_DOWN | BUTTON_VOLUME_UP, time_us};
      buttons_volume_repeat(&state);
      volumes.push_back(mixer_get_volume());
    }
    EXPECT_THAT(volumes, ElementsAre(68, 68, 66, 66, 64));
  });
}

TEST_F(Program, SoundThatIsSwitchedOffInTheMenuGoesOnPlayingSilently)
{
  play([] {
    frontend.atari_snd_enable = 0;
    leave();
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_PLAYING);
  });
}

} // namespace

/*
 * Presses pseudo-random buttons in a home whose files are damaged over and over, and passes if the
 * program survives and each listed screen has been seen. RandomButtons supplies the damage and the
 * choice of buttons, and the single test alternates between them. All choices come from one
 * generator, so adding or moving a call to below() changes everything that follows for a given
 * seed. The first save must happen before the first fillHome(), which uses it as raw material.
 */
#include <random>
#include <set>

#include "tests/support/PngBytes.hxx"
#include "tests/support/ProgramTest.hxx"

// For a long run, set VELMAR_PRESSES and VELMAR_SEED.

namespace {

// Each screen is known by a text that only it shows.
const std::pair<const char*, std::optional<rgb>> screenMarks[] = {
    {"Load Rom", {}},
    {"Load settings", {}},
    {"Load joystick", {}},
    {"Load Keyboard", {}},
    {"Load cheat", {}},
    {"STARTING A GAME", {}},
    {"..      ", {}},
    {"Some cheats", colour_chosen_slot},
    {"Some cheats", colour_highlight},
};

// Text that is not a number counts as 0, since atoi reports no error.
int fromEnvironment(const char* name, int otherwise)
{
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : otherwise;
}

class RandomButtons : public ProgramTest
{
protected:
  // The limit must not be 0. Callers add 1 or check for emptiness where a size could be.
  uInt32 below(uInt32 limit) { return random() % limit; }

  std::string damaged(std::string bytes)
  {
    // One to four bytes are overwritten, possibly with the value they had. One result in four is
    // also cut, to anything from nothing to its full length.
    for (int changes = 1 + below(4); changes > 0 && !bytes.empty(); --changes)
      bytes[below(bytes.size())] = below(256);
    return below(4) == 0 ? bytes.substr(0, below(bytes.size() + 1)) : bytes;
  }

  // Gives each key one of eight values, among them both ends of int and a letter, so parsing and
  // range checks are both tried.
  std::string wildKeys(std::initializer_list<const char*> keys)
  {
    const char* const values[] = {"-2147483648", "2147483647", "-1", "0", "1", "3", "34", "x"};
    std::string text;
    for (const char* key : keys)
      text += key + ("=" + std::string(values[below(std::size(values))])) + "\n";
    return text;
  }

  // Done again and again, since the buttons delete and overwrite these files.
  void fillHome()
  {
    // The picture comes from the untouched home, as the copy in use may already be damaged. The
    // state comes from slot 0, which is never a target here because the slots written are 1 to 4.
    const std::string picture = readFile(FRESH_HOME "/thumb.png");
    const std::string state = readFile(home.path("save/sav_default_0.sta"));
    for (const std::string game : {"default", "demo", "probe", "odd"}) {
      const std::string slot = "save/sav_" + game + "_" + std::to_string(1 + below(4));
      home.write(slot + ".sta", damaged(state));
      home.write(slot + ".png", damaged(picture));
      home.write("set/" + game + ".set",
                 wildKeys({"psp_cpu_clock", "psp_skip_max_frame", "atari_view_fps",
                           "atari_snd_enable", "atari_flicker_mode"}) +
                     (below(8) ? "" : wildKeys({"atari_speed_limiter"})));
      home.write("joy/" + game + ".joy",
                 wildKeys({"psp_reverse_analog", "atari_auto_fire_period", "atari_paddle_speed"}));
      home.write("kbd/" + game + ".kbd", wildKeys({"A", "L_B", "R_X", "JOY_LEFT", "LTRIGGER"}));
      home.write("cht/" + game + ".cht", damaged("1,85,3,Lives\n1,1010,2,Code\n2,ffff,ff,\n"));
      home.write("txt/" + game + ".txt", damaged(std::string(150, 'w') + " and\tso on\r\n"));
    }
    // The title stays whole, since the marks of two screens look for it.
    home.write("cheat.txt", "Some cheats\n" + damaged("85-9 Lives\n1000-2 Jam\n"));
    home.write("roms/probe.bin", probe);
    home.write("roms/odd.a26", damaged(probe));
    home.write("roms/sound.zip", zipArchive({{"probe.bin", probe}}));
    home.write("roms/damaged.zip", damaged(zipArchive({{"a", "b"}, {"probe.bin", probe}})));
    home.write("graphics/damaged/nums.png", damaged(picture));
  }

  // Mostly single presses, and among those mostly the ones that lead somewhere.
  void pressAnything()
  {
    constexpr uInt32 likely[] = {BUTTON_DOWN, BUTTON_DOWN, BUTTON_DOWN,  BUTTON_DOWN,
                                 BUTTON_A,    BUTTON_A,    BUTTON_SELECT};
    // Two times in three the press comes from the list, where Down has four places of seven.
    // Otherwise it is any one of twelve buttons.
    const uInt32 button = below(3) ? likely[below(std::size(likely))] : 1 << below(12);
    // One time in twelve other buttons are held as well, without the pressed one, which would
    // otherwise be down already.
    const uInt32 others = below(12) ? 0 : below(0x1000) & ~button;

    const uInt32 quitChord = BUTTON_START | buttons_shoulders;
    settle();
    // The chord, or B at the exit question, would end the run early. A is pressed instead, which
    // declines the question. The screen has to settle first, or a question about to appear would
    // be missed.
    if (((button | others) & quitChord) == quitChord || asksToExit())
      return tap(BUTTON_A);
    tapWith(others, button);
  }

  // The browser asks the same, but higher up.
  static bool asksToExit()
  {
    const auto question = find("press B to confirm !", colour_warning);
    return question && question->y == 110;
  }

  // The standard fixes this generator's sequence, so the same seed and number of presses repeat a
  // run. Seeds 0 and 1 give the same sequence.
  std::minstd_rand random{uInt32(fromEnvironment("VELMAR_SEED", 1))};
};

TEST_F(RandomButtons, EnterEveryScreenOfADamagedHomeWithoutHarm)
{
  fs::copy(home.path("graphics/default"), home.path("graphics/damaged"));
  home.write("help.png", pngBytes({0, 8}, {'\x10'}));
  play([&] {
    choose("Save Slot");
    std::set<std::size_t> unseen;
    for (std::size_t screen = 0; screen < std::size(screenMarks); ++screen)
      unseen.insert(screen);

    const int presses = fromEnvironment("VELMAR_PRESSES", 2000);
    // Runs for the requested presses, then goes on while a screen is still unseen, up to 20000 in
    // all.
    for (int press = 0; press < presses || (!unseen.empty() && press < 20000); ++press) {
      if (press % 300 == 0)
        fillHome();
      pressAnything();
      // Walks over a copy, because erasing from the set being walked would invalidate the loop's
      // iterator.
      for (const std::size_t screen : std::set(unseen)) {
        if (find(screenMarks[screen].first, screenMarks[screen].second))
          unseen.erase(screen);
      }
    }
    EXPECT_THAT(unseen, testing::IsEmpty());
  });
}

} // namespace

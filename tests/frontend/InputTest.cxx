/*
 * Presses buttons in a running game and checks what reaches the emulated console. Input turns the
 * console's event table into a list of the codes that are down, so a test can name the exact set
 * it expects. Effects inside the game are read through Probe, whose lives drop by one for each
 * shot. Options, mappings and the on-screen keyboard change while buttons are held, and the later
 * tests check that no key is left down.
 */
#include <random>
#include <set>

#include "frontend/input.hxx"
#include "frontend/key_mapping.hxx"
#include "frontend/vkeyboard.hxx"
#include "tests/support/ProgramTest.hxx"

namespace {

struct Input : ProgramTest
{
  // The paddles' resistances aside.
  static std::vector<int> keysDown()
  {
    std::vector<int> keys;
    for (int code = 1; code < Event::CodeCount; ++code) {
      // Between the first and the last pot, the pots have the odd codes; the even ones stay in the
      // list.
      const bool isPot = code >= Event::Paddle0Pot && code <= Event::Paddle3Pot && code % 2;
      if (!isPot && event(Event::Code(code)))
        keys.push_back(code);
    }
    return keys;
  }

  // Reads the keys while both buttons are down. The wait lets the release take effect, so that one
  // combination does not leak into the next. A second button of 0 presses nothing more.
  static std::vector<int> keysWhileHolding(uInt32 first, uInt32 second = 0)
  {
    hold(first);
    hold(second);
    const std::vector<int> keys = keysDown();
    release(first);
    release(second);
    wait(40);
    return keys;
  }
};

TEST_F(Input, ButtonsReachTheConsoleThroughTheSetThePlayerAndTheSwap)
{
  play([] {
    leave();
    EXPECT_THAT(keysWhileHolding(BUTTON_UP, BUTTON_B), ElementsAre(11, 15, 22));
    EXPECT_THAT(keysWhileHolding(BUTTON_X, BUTTON_LTRIGGER), ElementsAre(10));
    EXPECT_THAT(keysWhileHolding(BUTTON_RTRIGGER, BUTTON_Y), ElementsAre(8));
    EXPECT_THAT(keysWhileHolding(BUTTON_LTRIGGER, BUTTON_A), ElementsAre());
    // With the swap the d-pad steers the other joystick: LEFT gives 18, beside the 17 that DOWN
    // gives for the second player below.
    frontend.psp_reverse_analog = 1;
    EXPECT_THAT(keysWhileHolding(BUTTON_LEFT, BUTTON_A), ElementsAre(9, 18));
    frontend.psp_reverse_analog = 0;
    frontend.active_joystick = 1;
    EXPECT_THAT(keysWhileHolding(BUTTON_DOWN, BUTTON_B), ElementsAre(17, 20, 24));
    EXPECT_THAT(keysDown(), ElementsAre());
  });
}

TEST_F(Input, TheDpadTurnsThePaddleAtItsSpeedUpToItsStops)
{
  play([] {
    leave();
    hold(BUTTON_LEFT);
    EXPECT_EQ(event(Event::Paddle0Pot), 520000);
    wait(1000);
    EXPECT_EQ(event(Event::Paddle0Pot), 1000000);
    release(BUTTON_LEFT);

    frontend.active_joystick = 1;
    // Even a huge speed has to end at the lower stop, 10000, and not wrap round.
    frontend.atari_paddle_speed = INT32_MAX;
    tap(BUTTON_RIGHT);
    EXPECT_EQ(event(Event::Paddle1Pot), 10000);
    frontend.atari_paddle_enable = 0;
    tap(BUTTON_LEFT);
    EXPECT_EQ(event(Event::Paddle1Pot), 10000);
  });
}

TEST_F(Input, HotKeysWorkOnceASecondAndAResetKeepsTheGamesName)
{
  home.write("roms/probe.bin", probe);
  home.write("kbd/probe.kbd", "L_A=34\n");
  play([] {
    loadRom("probe.bin");
    tapWith(BUTTON_LTRIGGER, BUTTON_A);
    // Comes within a second of the hot key before it, so it must be ignored and save nothing.
    tapWith(BUTTON_LTRIGGER, BUTTON_B);
    EXPECT_TRUE(fs::is_empty("save"));
    wait(1000);
    tap(BUTTON_B);
    tapWith(BUTTON_LTRIGGER, BUTTON_B);
    EXPECT_TRUE(fs::exists("save/sav_probe_0.sta"));

    // The state was saved with 8 lives. Seven more shots would leave 1, so reading 8 proves that
    // it was loaded again.
    tap(BUTTON_B, 7);
    tapWith(BUTTON_LTRIGGER, BUTTON_X);
    EXPECT_EQ(Probe::read(Probe::Lives), 8);

    wait(1000);
    tapWith(BUTTON_LTRIGGER, BUTTON_Y);
    wait(2500);
    EXPECT_TRUE(find("336  60"));
    tapWith(BUTTON_LTRIGGER, BUTTON_Y);
    EXPECT_FALSE(find("336"));
  });
}

TEST_F(Input, AutoFireKeepsItsPeriodWhateverAFileSays)
{
  for (const auto& [period, shots] : {std::pair{10, 15}, {0, 1}, {-1, 1}, {INT32_MAX, 90}}) {
    home.write("joy/default.joy", "atari_auto_fire_period=" + std::to_string(period));
    // Copies shots under its own name, because before C++20 a lambda cannot capture a structured
    // binding directly.
    play([shots = shots] {
      leave();
      // With 200 lives even the fastest case cannot run out. Auto fire goes on after both buttons
      // are up, so the lives keep dropping during the wait.
      core_poke(Probe::Lives, 200);
      tapWith(BUTTON_RTRIGGER, BUTTON_B);
      wait(2840);
      // The tolerance grows with the count: 15 may be off by 2, 1 by 1 and 90 by 10.
      EXPECT_NEAR(200 - Probe::read(Probe::Lives), shots, 1 + shots / 10);
    });
  }
}

TEST_F(Input, TheKeyboardWorksTheSwitchesAndLeavesNoTrace)
{
  play([] {
    leave();
    hold(BUTTON_B);
    hold(BUTTON_START);
    wait(1000);
    release(BUTTON_B | BUTTON_START);
    EXPECT_TRUE(vkeyboard_is_shown());
    EXPECT_NE(pixelAt(380, 100), 0);

    type({'a', vkey_console_reset});
    EXPECT_THAT(keysDown(), ElementsAre(Event::GameReset));
    // A console switch pressed on the keyboard comes up by itself after a while.
    wait(250);
    EXPECT_THAT(keysDown(), ElementsAre());

    tap(BUTTON_START);
    EXPECT_FALSE(vkeyboard_is_shown());
    EXPECT_EQ(pixelAt(380, 100), 0);
  });
}

TEST_F(Input, TheKeyboardTypesOnceForEachPressAndHasEveryCharacter)
{
  // The rows depend on their order, since the keyboard remembers the press before. Adding Y while
  // X is still down gives 0; a new character needs the letter buttons let go first, though a
  // shoulder button may be held already.
  const struct
  {
    uInt32 buttons;
    int code;
  } presses[] = {
      {BUTTON_X, vkey_backspace},
      {BUTTON_X | BUTTON_Y, 0},
      {0, 0},
      {BUTTON_UP | BUTTON_LEFT | BUTTON_Y, 'a'},
      {BUTTON_RTRIGGER, 0},
      {BUTTON_RTRIGGER | BUTTON_DOWN | BUTTON_LEFT | BUTTON_RIGHT | BUTTON_A, 'W'},
      {0, 0},
      {BUTTON_LTRIGGER | BUTTON_B, ' '},
      {0, 0},
      {BUTTON_LTRIGGER, 0},
      {0, 0},
      {BUTTON_DOWN | BUTTON_RIGHT | BUTTON_B, '0'},
      {0, 0},
      {BUTTON_SELECT | BUTTON_START, vkey_select},
  };
  play([&] {
    for (const auto& press : presses)
      EXPECT_EQ(vkeyboard_read_key(press.buttons, 0), press.code) << "press " << &press - presses;
  });

  std::set<int> printable;
  for (const auto& set : vkeyboard_chars) {
    for (const auto& cell : set)
      std::copy_if(cell, cell + 4, std::inserter(printable, printable.end()), isprint);
  }
  // The set drops characters found in several cells. ASCII has 95 printable ones, from 32 to 126.
  EXPECT_EQ(printable.size(), 95u);
}

// Options change in mid-press, as hot keys and menus change them, and the keyboard comes and goes.
TEST_F(Input, NoKeyStaysDownOnceItsButtonIsUp)
{
  play([] {
    leave();
    // The fixed seed repeats the same presses in each run, so a failing round can be found again.
    std::minstd_rand random(1);
    for (int round = 0; round < 150; ++round) {
      uInt32 held = 0;
      for (int step = 0; step < 12; ++step) {
        const uInt32 button = 1 << random() % 12;
        // Flipping the bit in held decides the action: set afterwards means press, cleared means
        // release. So held always names the buttons that are down.
        if (button != BUTTON_SELECT)
          (held ^= button) & button ? hold(button) : release(button);

        // Values 4 to 7 change nothing, so about half the steps are plain presses. The mapping
        // gets -4 to 31; the conversion to int comes before the subtraction, which would wrap if
        // done unsigned.
        switch (random() % 8) {
        case 0: frontend.active_joystick ^= 1; break;
        case 1: frontend.psp_reverse_analog ^= 1; break;
        case 2: input_set_auto_fire(random() % 2); break;
        case 3: mapping_sets[random() % 3][random() % 17] = int(random() % 36) - 4; break;
        }
      }
      release(held);
      // Auto fire is switched off before the check, and an open keyboard gets more time to release
      // its console keys.
      input_set_auto_fire(0);
      wait(vkeyboard_is_shown() ? 350 : 40);
      ASSERT_THAT(keysDown(), ElementsAre()) << "round " << round;
    }
  });
}

TEST_F(Input, NoFireButtonSurvivesTheJoystickMenu)
{
  for (const char* item : {"Active Joystick", "Auto fire mode", "Reset joystick"}) {
    play([&] {
      leave();
      input_set_auto_fire(1);
      // Waits until auto fire has the button down, so that the menu opens in the middle of a shot.
      while (!event(Event::Stick0Fire))
        wait(10);
      openMenu();
      choose("Joystick");
      choose(item);
      leave();
      leave();
      EXPECT_EQ(event(Event::Stick0Fire) + event(Event::Paddle0Button), 0) << item;
    });
  }
}

} // namespace

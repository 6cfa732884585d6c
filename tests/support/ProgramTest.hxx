#pragma once

#include <gmock/gmock.h>

#include "emucore/Event.hxx"
#include "emucore/OSystem.hxx"
#include "frontend/front_state.hxx"
#include "harness/FreshHome.hxx"
#include "harness/Player.hxx"
#include "port/EmulatorMain.hxx"
#include "tests/support/ProbeCartridge.hxx"

using namespace Player;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

// Visits of the whole program, in a fresh home whose first game is the probe cartridge. A script
// runs in that folder, and begins in the main menu.
class ProgramTest : public testing::Test
{
protected:
  ProgramTest() { home.write("default.bin", probe); }

  // The program must last until the script is over, and then quit with status 0. `atExit` runs last
  // of all, after the program's own exit handler.
  void play(
      const std::function<void()>& script, void (*atExit)() = [] {})
  {
    EXPECT_EQ(statusOf(script, atExit, [] { failUnless(ScriptedPlatform::scriptIsOver()); }), 0);
  }

  // For a script whose last press must end the program.
  void playToTheEnd(const std::function<void()>& script)
  {
    const auto andLinger = [&] {
      script();
      wait(3000);
    };
    EXPECT_EQ(statusOf(
                  andLinger, [] {}, [] { failUnless(!ScriptedPlatform::scriptIsOver()); }),
              0);
  }

  static int event(Event::Code code) { return activeHost->events().get(code); }

  // Both are SELECT: one leaves a menu, and the other the game.
  static void leave() { pressSelect(); }
  static void openMenu() { pressSelect(); }

  // Whether the highlighted item has exactly this value.
  static bool showsValue(const std::string& value)
  {
    return find(" " + value + " ", colour_highlight).has_value();
  }

  const std::string probe = readFile(ROM_FOLDER "/probe.bin");
  FreshHome home;

private:
  int statusOf(const std::function<void()>& script, void (*atExit)(), void (*verdict)())
  {
    return home.run([&] {
      std::atexit(verdict);
      std::atexit(atExit);
      ScriptedPlatform::run([&] {
        settle();
        script();
      });
    });
  }

  static void failUnless(bool endedWhenDue)
  {
    if (HasFailure() || !endedWhenDue)
      std::_Exit(endedWhenDue ? expectationFailed : endedAtTheWrongTime);
  }

  static void pressSelect()
  {
    tap(BUTTON_SELECT);
    settle();
  }

  static constexpr int expectationFailed = 100;
  static constexpr int endedAtTheWrongTime = 101;
};

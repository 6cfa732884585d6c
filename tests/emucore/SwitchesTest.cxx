/*
 * Reads the console switch port after switches are set through properties or events, and checks
 * the whole byte each time.
 */
#include <gtest/gtest.h>

#include "tests/support/ScriptedMachine.hxx"

namespace {

constexpr uInt16 SWCHB = 0x282;

TEST(Switches, StartAsThePropertiesSay)
{
  EXPECT_EQ(ScriptedMachine().bus().peek(SWCHB), 0x3F);
  EXPECT_EQ(ScriptedMachine({{"ld", "a"}, {"tv", "BlackAndWhite"}}).bus().peek(SWCHB), 0x77);
  EXPECT_EQ(ScriptedMachine({{"rd", "a"}, {"tv", "Color"}}).bus().peek(SWCHB), 0xBF);
}

TEST(Switches, SlidersStayPutWhileSelectAndResetSpringBack)
{
  // The machine is kept between steps, so 0x36 (mono clears 0x08, reset clears 0x01) leads to
  // 0x75: mono stays, reset returns, select clears 0x02, and A beats B.
  const std::pair<std::vector<Event::Code>, int> steps[] = {
      {{Event::GameReset, Event::TvMono}, 0x36},
      {{Event::GameSelect, Event::LeftDiffA, Event::LeftDiffB}, 0x75},
      {{Event::RightDiffA}, 0xF7},
      {{Event::TvColor, Event::TvMono, Event::LeftDiffB}, 0xBF},
      {{Event::RightDiffB}, 0x3F},
  };
  ScriptedMachine machine;
  for (const auto& [held, expected] : steps) {
    machine.host.events().clear();
    for (Event::Code code : held)
      machine.host.events().set(code, 1);
    EXPECT_EQ(machine.bus().peek(SWCHB), expected);
  }
}

} // namespace

/*
 * Checks what a game sees of the controllers when it reads the ports. Each test builds a
 * ScriptedMachine with the wanted controllers, sets events on its host and reads the result over
 * the bus, mostly through readPorts. The wheel test depends on the number of reads, and the keypad
 * test writes to the port before it reads.
 */
#include <gtest/gtest.h>

#include "tests/support/ScriptedMachine.hxx"

namespace {

// SWCHA carries the left port in its upper four bits and the right port in the lower four; SWACNT
// sets which bits are outputs.
constexpr uInt16 SWCHA = 0x280, SWACNT = 0x281;

// The ports as a game reads them: SWCHA, and bit 7 of INPT0 to INPT5 as a text.
std::pair<int, std::string> readPorts(ScriptedMachine& machine)
{
  std::string inputs;
  for (int reg = TIARegister::INPT0; reg <= TIARegister::INPT5; ++reg)
    inputs += machine.bus().peek(reg) & 0x80 ? '1' : '0';
  return {machine.bus().peek(SWCHA), inputs};
}

// A fresh machine for each row keeps events apart. Lines are active low, so Stick0Up clears bit 4
// and 0xFF becomes 0xEF. The driving rows idle at 0xCC, and a wheel code fills the low two bits of
// its half: code 2 on the left gives 0xEC.
TEST(Controller, EachEventReachesItsOwnLine)
{
  // clang-format off
  const struct { const char* kind; Event::Code code; int portA; const char* inputs; } cases[] = {
    {"joystick",     Event::Stick0Up,        0xEF, "000011"},
    {"joystick",     Event::Stick0Down,      0xDF, "000011"},
    {"joystick",     Event::Stick0Left,      0xBF, "000011"},
    {"joystick",     Event::Stick0Right,     0x7F, "000011"},
    {"joystick",     Event::Stick0Fire,      0xFF, "000001"},
    {"joystick",     Event::Stick1Up,        0xFE, "000011"},
    {"joystick",     Event::Stick1Down,      0xFD, "000011"},
    {"joystick",     Event::Stick1Left,      0xFB, "000011"},
    {"joystick",     Event::Stick1Right,     0xF7, "000011"},
    {"joystick",     Event::Stick1Fire,      0xFF, "000010"},
    {"booster-grip", Event::Stick1Up,        0xFE, "000011"},
    {"booster-grip", Event::Grip0Pin9Button, 0xFF, "100011"},
    {"booster-grip", Event::Grip0Pin5Button, 0xFF, "010011"},
    {"booster-grip", Event::Grip1Pin9Button, 0xFF, "001011"},
    {"booster-grip", Event::Grip1Pin5Button, 0xFF, "000111"},
    {"paddles",      Event::Paddle0Button,   0x7F, "111111"},
    {"paddles",      Event::Paddle1Button,   0xBF, "111111"},
    {"paddles",      Event::Paddle2Button,   0xF7, "111111"},
    {"paddles",      Event::Paddle3Button,   0xFB, "111111"},
    {"paddles",      Event::Paddle0Pot,      0xFF, "011111"},
    {"paddles",      Event::Paddle1Pot,      0xFF, "101111"},
    {"paddles",      Event::Paddle2Pot,      0xFF, "110111"},
    {"paddles",      Event::Paddle3Pot,      0xFF, "111011"},
    {"driving",      Event::Wheel0Code,      0xEC, "000011"},
    {"driving",      Event::Wheel1Code,      0xCE, "000011"},
    {"driving",      Event::Wheel0Fire,      0xCC, "000001"},
    {"driving",      Event::Wheel1Fire,      0xCC, "000010"},
    {"keypad",       Event::Keypad0Key1,     0xFF, "011111"},
    {"keypad",       Event::Keypad1Key2,     0xFF, "111011"},
    {"keypad",       Event::Keypad1Key3,     0xFF, "111110"},
  };
  // clang-format on
  for (const auto& c : cases) {
    ScriptedMachine machine({{"bc", c.kind}});
    machine.host.events().set(c.code, 2);
    EXPECT_EQ(readPorts(machine), std::pair(c.portA, std::string(c.inputs))) << "event " << c.code;
  }
}

TEST(Controller, WheelStepsThroughItsGrayCodeEveryTwentyReads)
{
  // Neighbouring codes differ in one bit, and holding TurnB along with TurnA runs the circle the
  // other way.
  const std::pair<std::vector<Event::Code>, std::array<int, 4>> cases[] = {
      {{Event::Wheel0TurnA}, {3, 1, 0, 2}},
      {{Event::Wheel0TurnA, Event::Wheel0TurnB}, {3, 2, 0, 1}},
  };
  for (const auto& [held, steps] : cases) {
    ScriptedMachine machine({{"lc", "driving"}});
    for (Event::Code code : held)
      machine.host.events().set(code, 1);
    // Reading SWCHA is what moves the wheel, so there must be exactly one peek per pass. Reads 1
    // to 19 give the first code, 20 to 39 the second, and read 100 is back at the second because
    // 100 / 20 % 4 = 1.
    for (int read = 1; read <= 100; ++read)
      ASSERT_EQ(machine.bus().peek(SWCHA) >> 4 & 3, steps[read / 20 % 4]) << "read " << read;
  }
}

TEST(Controller, KeypadAnswersForTheFirstRowDrivenLow)
{
  ScriptedMachine machine({{"bc", "keyboard"}});
  for (Event::Code key :
       {Event::Keypad0Key4, Event::Keypad0Key8, Event::Keypad0Pound, Event::Keypad1Star})
    machine.host.events().set(key, 1);

  // 0x5E pulls the left rows of both 4 and # low, yet only 4 in the upper row answers, as INPT0.
  // In 0x77 the bottom row is low on both sides, so # clears INPT4 and the right star clears
  // INPT2. The last case drives no line, and all inputs read high.
  const struct
  {
    uInt8 direction, lines;
    const char* inputs;
  } cases[] = {
      {0xFF, 0xDE, "011111"}, {0xFF, 0xBF, "100011"}, {0xFF, 0x77, "110101"},
      {0xFF, 0x5E, "011111"}, {0xFF, 0xFF, "000011"}, {0x00, 0xFF, "111111"},
  };
  for (const auto& c : cases) {
    machine.bus().poke(SWACNT, c.direction);
    machine.bus().poke(SWCHA, c.lines);
    EXPECT_EQ(readPorts(machine).second, c.inputs) << &c - cases;
  }
}

} // namespace

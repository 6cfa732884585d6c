/*
 * Translates the spelling of an input event into its code by searching a constant table that pairs
 * the two. A static_assert ties the table's length to the enumeration, so the two have to grow
 * together.
 */
#include "tools/headless-run/EventNames.hxx"

#include <iterator>

namespace {

// Through a macro, so that a name cannot drift apart from its code.
// clang-format off
#define NAMED(code) {#code, Event::code}
// Each entry carries its own code, so their order is free. The assertion below compares only
// counts: a new enumerator that raises CodeCount stops the build until it is named here, and each
// name must be entered just once.
const std::pair<const char*, Event::Code> eventNames[] = {
  NAMED(NoEvent), NAMED(PowerOn), NAMED(PowerOff),
  NAMED(TvColor), NAMED(TvMono), NAMED(LeftDiffA),
  NAMED(LeftDiffB), NAMED(RightDiffA), NAMED(RightDiffB),
  NAMED(GameSelect), NAMED(GameReset), NAMED(Stick0Up),
  NAMED(Stick0Down), NAMED(Stick0Left), NAMED(Stick0Right),
  NAMED(Stick0Fire), NAMED(Stick1Up), NAMED(Stick1Down),
  NAMED(Stick1Left), NAMED(Stick1Right), NAMED(Stick1Fire),
  NAMED(Paddle0Pot), NAMED(Paddle0Button), NAMED(Paddle1Pot),
  NAMED(Paddle1Button), NAMED(Paddle2Pot), NAMED(Paddle2Button),
  NAMED(Paddle3Pot), NAMED(Paddle3Button), NAMED(Grip0Pin9Button),
  NAMED(Grip0Pin5Button), NAMED(Grip1Pin9Button), NAMED(Grip1Pin5Button),
  NAMED(Keypad0Key1), NAMED(Keypad0Key2), NAMED(Keypad0Key3),
  NAMED(Keypad0Key4), NAMED(Keypad0Key5), NAMED(Keypad0Key6),
  NAMED(Keypad0Key7), NAMED(Keypad0Key8), NAMED(Keypad0Key9),
  NAMED(Keypad0Star), NAMED(Keypad0Key0), NAMED(Keypad0Pound),
  NAMED(Keypad1Key1), NAMED(Keypad1Key2), NAMED(Keypad1Key3),
  NAMED(Keypad1Key4), NAMED(Keypad1Key5), NAMED(Keypad1Key6),
  NAMED(Keypad1Key7), NAMED(Keypad1Key8), NAMED(Keypad1Key9),
  NAMED(Keypad1Star), NAMED(Keypad1Key0), NAMED(Keypad1Pound),
  NAMED(Wheel0TurnA), NAMED(Wheel0TurnB), NAMED(Wheel0Code),
  NAMED(Wheel0Fire), NAMED(Wheel1TurnA), NAMED(Wheel1TurnB),
  NAMED(Wheel1Code), NAMED(Wheel1Fire), NAMED(Spare65),
  NAMED(Spare66), NAMED(Spare67), NAMED(Spare68),
  NAMED(Spare69), NAMED(Spare70), NAMED(Spare71),
  NAMED(Spare72), NAMED(Spare73), NAMED(Spare74),
};
// clang-format on
static_assert(std::size(eventNames) == Event::CodeCount);

} // namespace

// Exact and case-sensitive: "stick0fire" or an empty name goes through the whole table and yields
// nullopt.
std::optional<Event::Code> eventCodeNamed(const std::string& name)
{
  for (const auto& [known, code] : eventNames) {
    // name is a std::string, so this compares characters, not pointers.
    if (name == known)
      return code;
  }
  return std::nullopt;
}

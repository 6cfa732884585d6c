#pragma once

#include "common/NonCopyable.hxx"
#include "common/Types.hxx"

class EventStreamer;

// Everything the player does, as one value per input code. The values are levels, not edges: the
// controllers and switches look at them whenever the game reads its inputs. The EventHandler owns
// the table.
class Event : private NonCopyable
{
public:
  // Per-game button mappings store these numbers, so their order is fixed.
  // clang-format off
  enum Code : int
  {
    NoEvent, PowerOn, PowerOff,
    TvColor, TvMono, LeftDiffA, LeftDiffB, RightDiffA, RightDiffB,
    GameSelect, GameReset,
    Stick0Up, Stick0Down, Stick0Left, Stick0Right, Stick0Fire,
    Stick1Up, Stick1Down, Stick1Left, Stick1Right, Stick1Fire,
    Paddle0Pot, Paddle0Button, Paddle1Pot, Paddle1Button,
    Paddle2Pot, Paddle2Button, Paddle3Pot, Paddle3Button,
    Grip0Pin9Button, Grip0Pin5Button, Grip1Pin9Button, Grip1Pin5Button,
    Keypad0Key1, Keypad0Key2, Keypad0Key3,
    Keypad0Key4, Keypad0Key5, Keypad0Key6,
    Keypad0Key7, Keypad0Key8, Keypad0Key9,
    Keypad0Star, Keypad0Key0, Keypad0Pound,
    Keypad1Key1, Keypad1Key2, Keypad1Key3,
    Keypad1Key4, Keypad1Key5, Keypad1Key6,
    Keypad1Key7, Keypad1Key8, Keypad1Key9,
    Keypad1Star, Keypad1Key0, Keypad1Pound,
    Wheel0TurnA, Wheel0TurnB, Wheel0Code, Wheel0Fire,
    Wheel1TurnA, Wheel1TurnB, Wheel1Code, Wheel1Fire,
    Spare65, Spare66, Spare67, Spare68, Spare69,
    Spare70, Spare71, Spare72, Spare73, Spare74,
    CodeCount
  };
  // clang-format on

  explicit Event(EventStreamer* recorder) : myRecorder(recorder) {}
  virtual ~Event() = default;

  // A button is held while its value is not 0; a paddle's value is its resistance. A code outside
  // the table reads as 0 and ignores what is set.
  virtual Int32 get(Code code) const;
  virtual void set(Code code, Int32 value);
  virtual void clear();

  // The name the front end shows for a code that buttons can be mapped to; otherwise empty.
  static const char* label(Code code);

private:
  static constexpr Int32 myCodeCount = CodeCount;

  static bool isValid(Code code) { return code >= 0 && code < myCodeCount; }

  Int32 myEventValues[myCodeCount] = {};
  [[maybe_unused]] EventStreamer* myRecorder;
};

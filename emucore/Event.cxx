/*
 * Guards a table of input levels: a code is checked against the table's range before it is used as
 * an index.
 */
#include "emucore/Event.hxx"

#include <algorithm>

Int32 Event::get(Code code) const
{
  return isValid(code) ? myEventValues[code] : 0;
}

void Event::set(Code code, Int32 value)
{
  if (isValid(code))
    myEventValues[code] = value;
}

void Event::clear()
{
  std::fill_n(myEventValues, myCodeCount, 0);
}

// The array ends at Paddle3Button, so a valid later code such as Grip0Pin9Button needs the second
// test to stay inside it.
const char* Event::label(Code code)
{
  // clang-format off
  static const char* const labels[Paddle3Button + 1] = {
    "None", "On", "Off",
    "Color", "B&W", "LDiffA", "LDiffB", "RDiffA", "RDiffB",
    "Select", "Reset",
    "J0_Up", "J0_Down", "J0_Left", "J0_Right", "J0_Fire",
    "J1_Up", "J1_Down", "J1_Left", "J1_Right", "J1_Fire",
    "P0_Resistance", "P0_Fire", "P1_Resistance", "P1_Fire",
    "P2_Resistance", "P2_Fire", "P3_Resistance", "P3_Fire",
  };
  // clang-format on
  return isValid(code) && code <= Paddle3Button ? labels[code] : "";
}

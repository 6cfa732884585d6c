#pragma once

// The ways in which a button changes a number. The number may have come from a file and lie far
// outside its range; no step overflows.

#include <algorithm>

#include "common/Types.hxx"

inline void toggle(int& value)
{
  value = !value;
}

// Stops at either end.
inline void step_within(int& value, bool up, int lowest, int highest)
{
  if (up ? value < highest : value > lowest)
    value += up ? 1 : -1;
}

// Goes on at the other end.
inline void step_around(int& value, bool up, int lowest, int highest)
{
  if (up)
    value = value < highest ? value + 1 : lowest;
  else
    value = value > lowest ? value - 1 : highest;
}

// Always lands in the range.
inline void step_clamped(int& value, int step, int lowest, int highest)
{
  value = std::clamp<Int64>(Int64(value) + step, lowest, highest);
}

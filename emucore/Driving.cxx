/*
 * Merges held turn events or a code set outright into the two Gray-code bits; a pin 1 read
 * advances the pace, and a following pin 2 read sees the same step.
 */
#include "emucore/Driving.hxx"

bool Driving::readPin(Pin pin)
{
  switch (pin) {
  case Pin1: ++myReadCount; return grayCode() & 1;
  case Pin2: return grayCode() & 2;
  case Pin6: return !input(Event::Wheel0Fire, Event::Wheel1Fire);
  default: return true;
  }
}

Int32 Driving::grayCode() const
{
  constexpr uInt32 readsPerStep = 20;
  static const uInt8 turningA[] = {3, 1, 0, 2};
  static const uInt8 turningB[] = {3, 2, 0, 1};

  // At read 45, 45 / 20 is 2, so turningB answers 0; the mask starts the cycle again after step 3.
  const uInt32 step = myReadCount / readsPerStep & 3;
  if (input(Event::Wheel0TurnB, Event::Wheel1TurnB))
    return turningB[step];
  if (input(Event::Wheel0TurnA, Event::Wheel1TurnA))
    return turningA[step];
  return input(Event::Wheel0Code, Event::Wheel1Code);
}

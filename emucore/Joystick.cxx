/*
 * Answers each pin from the current event levels; a closed switch pulls its line low, so a held
 * direction reads false.
 */
#include "emucore/Joystick.hxx"

bool Joystick::readPin(Pin pin)
{
  switch (pin) {
  case Pin1: return !input(Event::Stick0Up, Event::Stick1Up);
  case Pin2: return !input(Event::Stick0Down, Event::Stick1Down);
  case Pin3: return !input(Event::Stick0Left, Event::Stick1Left);
  case Pin4: return !input(Event::Stick0Right, Event::Stick1Right);
  case Pin6: return !input(Event::Stick0Fire, Event::Stick1Fire);
  }
  return true;
}

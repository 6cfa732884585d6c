/*
 * Turns paddle events into port readings: a non-zero button event reads as false, and pins without
 * a button read true.
 */
#include "emucore/Paddles.hxx"

bool Paddles::readPin(Pin pin)
{
  switch (pin) {
  case Pin4: return !input(Event::Paddle0Button, Event::Paddle2Button);
  case Pin3: return !input(Event::Paddle1Button, Event::Paddle3Button);
  default: return true;
  }
}

Int32 Paddles::readPot(Pot pot)
{
  return pot == Pin9 ? input(Event::Paddle0Pot, Event::Paddle2Pot)
                     : input(Event::Paddle1Pot, Event::Paddle3Pot);
}

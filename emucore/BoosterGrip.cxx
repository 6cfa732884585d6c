/*
 * Turns a button into a pot reading; any pot but Pin9 gets Pin5's button.
 */
#include "emucore/BoosterGrip.hxx"

Int32 BoosterGrip::readPot(Pot pot)
{
  const bool held = pot == Pin9 ? input(Event::Grip0Pin9Button, Event::Grip1Pin9Button)
                                : input(Event::Grip0Pin5Button, Event::Grip1Pin5Button);
  return held ? shortCircuit : openCircuit;
}

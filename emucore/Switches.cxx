/*
 * Turns input events into the byte of switch states. The constructor sets the three lasting
 * switches from the game's properties, and each read() then applies the current events to the
 * stored byte before returning it.
 */
#include "emucore/Switches.hxx"

#include "emucore/Props.hxx"

namespace {

// 0x0282 SWCHB
constexpr uInt8 resetReleased = 0x01;
constexpr uInt8 selectReleased = 0x02;
constexpr uInt8 colourTelevision = 0x08;
constexpr uInt8 leftDifficultyA = 0x40;
constexpr uInt8 rightDifficultyA = 0x80;

} // namespace

Switches::Switches(const Event& events, const Properties& properties) : myInputEvents(events)
{
  setBit(rightDifficultyA, properties.get(ConsoleRightDifficulty) != "B");
  setBit(leftDifficultyA, properties.get(ConsoleLeftDifficulty) != "B");
  setBit(colourTelevision, properties.get(ConsoleTelevisionType) == "COLOR");
}

uInt8 Switches::read()
{
  slide(colourTelevision, Event::TvColor, Event::TvMono);
  slide(rightDifficultyA, Event::RightDiffA, Event::RightDiffB);
  slide(leftDifficultyA, Event::LeftDiffA, Event::LeftDiffB);
  // These two bits are low while the switch is pressed, hence the negation.
  setBit(selectReleased, !myInputEvents.get(Event::GameSelect));
  setBit(resetReleased, !myInputEvents.get(Event::GameReset));
  return mySwitchBits;
}

void Switches::setBit(uInt8 bit, bool high)
{
  mySwitchBits = high ? mySwitchBits | bit : mySwitchBits & ~bit;
}

// With neither event active the bit keeps its value; with both, toHigh wins.
void Switches::slide(uInt8 bit, Event::Code toHigh, Event::Code toLow)
{
  if (myInputEvents.get(toHigh))
    setBit(bit, true);
  else if (myInputEvents.get(toLow))
    setBit(bit, false);
}

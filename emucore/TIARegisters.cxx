// The TIA's register reads and writes.

#include "emucore/TIARegisters.hxx"

#include "emucore/Console.hxx"
#include "emucore/Sound.hxx"
#include "emucore/TIA.hxx"

using namespace TIARegister;

namespace {

// The colour clocks from a write until it shows in the picture.
// clang-format off
const uInt8 writeDelay[64] = {
  0, 1, 0, 0, 8, 8, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, // 0x00
  0, 0, 8, 8, 8, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, // 0x10, and none from 0x20 on
};

// By the processor cycle of the line: whether an HMOVE then blanks the first eight pixels.
const bool hmoveBlankCycles[76] = {
  1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
  1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
};
// clang-format on

// By the processor cycle of the line, modulo 4: the playfield changes only between its wide pixels.
const uInt8 playfieldWriteDelay[4] = {4, 5, 2, 3};

// Resets that fall into the extra motion clocks of an HMOVE land elsewhere than usual. The effect
// is not modelled in general, only for these known timings.
const struct
{
  TIA::Object object;
  uInt32 clocksSinceHmove;
  int clockInLine;
  int position;
} resetsDuringHmove[] = {
    {TIA::M0, 60, 69, 8}, {TIA::M1, 9, 18, 3},  {TIA::BL, 54, 60, 10}, {TIA::BL, 54, 69, 10},
    {TIA::BL, 9, 18, 3},  {TIA::BL, 21, 30, 6}, {TIA::BL, 18, 27, 5},
};

// The processor cycles for which a paddle's capacitor charges: 0.01904 per unit of resistance.
// In two parts, so that it stays within 32 bits.
Int32 chargeCycles(Int32 resistance)
{
  constexpr Int32 cycles = 119;
  constexpr Int32 perOhms = 6250;
  return resistance / perOhms * cycles + resistance % perOhms * cycles / perOhms;
}

constexpr int ballDelay = 2; // in myVerticalDelay

} // namespace

uInt8 TIA::peek(uInt16 address)
{
  catchUp(clockNow());

  // The chip drives only bits 7 and 6; the others keep what was last on the bus.
  const uInt8 floating = mySystem->busValue() & 0x3F;
  const auto latch = [this](int number) { return myCollisions >> number & 1; };

  switch (const int reg = address & 0x0F) {
  case CXM0P:
  case CXM1P:
  case CXP0FB:
  case CXP1FB:
  case CXM0FB:
  case CXM1FB: return floating | latch(2 * reg) << 7 | latch(2 * reg + 1) << 6;
  case CXBLPF: return floating | latch(12) << 7;
  case CXPPMM: return floating | latch(13) << 7 | latch(14) << 6;
  case INPT0: return floating | readPot(Controller::LeftPort, Controller::Pin9);
  case INPT1: return floating | readPot(Controller::LeftPort, Controller::Pin5);
  case INPT2: return floating | readPot(Controller::RightPort, Controller::Pin9);
  case INPT3: return floating | readPot(Controller::RightPort, Controller::Pin5);
  case INPT4: return floating | readTrigger(Controller::LeftPort);
  case INPT5: return floating | readTrigger(Controller::RightPort);
  default: return floating;
  }
}

void TIA::poke(uInt16 address, uInt8 value)
{
  const int reg = address & 0x3F;
  catchUp(clockNow() + delayOfWrite(reg));

  // A television starts a new frame by itself when no vertical sync comes.
  if (static_cast<Int32>(clocksIntoFrame()) >= (myLineLimit + 1) * clocksPerLine)
    endFrame();

  writeRegister(reg, value);
}

uInt8 TIA::readPot(Controller::Port port, Controller::Pot pot) const
{
  const Int32 resistance = myConsole.controller(port).readPot(pot);
  if (resistance == Controller::shortCircuit)
    return 0x80;
  if (resistance == Controller::openCircuit || myPotsGrounded)
    return 0;
  const Int64 chargedCycle = Int64(myPotsReleasedCycle) + chargeCycles(resistance);
  return chargedCycle < static_cast<Int32>(mySystem->cycleCount()) ? 0x80 : 0;
}

uInt8 TIA::readTrigger(Controller::Port port) const
{
  return myConsole.controller(port).readPin(Controller::Pin6) ? 0x80 : 0;
}

int TIA::delayOfWrite(int reg) const
{
  if (reg >= PF0 && reg <= PF2)
    return playfieldWriteDelay[clockInLine() / clocksPerCycle % 4];
  return writeDelay[reg];
}

void TIA::writeRegister(int reg, uInt8 value)
{
  switch (reg) {
  case VSYNC: return writeVsync(value);
  case VBLANK: return writeVblank(value);
  case WSYNC: return waitForLineEnd();
  case NUSIZ0:
  case NUSIZ1: return writeNusiz(reg - NUSIZ0, value);
  case COLUP0: return writeColour(Player0Colour, value);
  case COLUP1: return writeColour(Player1Colour, value);
  case COLUPF: return writeColour(PlayfieldColour, value);
  case COLUBK: return writeColour(BackgroundColour, value);
  case CTRLPF: return writeCtrlpf(value);
  case REFP0:
  case REFP1: return writeReflect(reg - REFP0, value);
  case PF0: return writePlayfield(0x0000F, value >> 4);
  case PF1: return writePlayfield(0x00FF0, value << 4);
  case PF2: return writePlayfield(0xFF000, value << 12);
  case RESP0:
  case RESP1: return resetPlayer(reg - RESP0);
  case RESM0:
  case RESM1: return resetMissile(reg - RESM0);
  case RESBL: return resetBall();
  case AUDC0:
  case AUDC1:
  case AUDF0:
  case AUDF1:
  case AUDV0:
  case AUDV1: return mySound->set(reg, value, mySystem->cycleCount());
  case GRP0:
  case GRP1: return writeGraphics(reg - GRP0, value);
  case ENAM0:
  case ENAM1: return writeMissileEnable(reg - ENAM0, value);
  case ENABL: return writeBallEnable(value);
  case HMP0:
  case HMP1:
  case HMM0:
  case HMM1:
  case HMBL: return writeMotion(Object(reg - HMP0), value);
  case VDELP0:
  case VDELP1:
  case VDELBL: return writeVerticalDelay(reg - VDELP0, value);
  case RESMP0:
  case RESMP1: return writeMissileLock(reg - RESMP0, value);
  case HMOVE: return applyMotion();
  case HMCLR: myMotion = {}; return;
  case CXCLR: myCollisions = 0; return;
  default: return; // RSYNC and the unused addresses
  }
}

// The frame ends when the sync is switched off after being held for a full line.
void TIA::writeVsync(uInt8 value)
{
  myVsync = value;
  if (value & 0x02) {
    myVsyncEndClock = clockNow() + clocksPerLine;
  } else if (static_cast<Int32>(clockNow()) >= myVsyncEndClock) {
    myVsyncEndClock = noVsync;
    endFrame();
  }
}

void TIA::writeVblank(uInt8 value)
{
  if ((myVblank & 0x80) && !(value & 0x80))
    myPotsReleasedCycle = mySystem->cycleCount();
  myPotsGrounded = value & 0x80;
  myVblank = value;
}

void TIA::waitForLineEnd()
{
  const uInt32 cyclesIntoFrame = mySystem->cycleCount() - myFrameStartClock / clocksPerCycle;
  if (const uInt32 cycleInLine = cyclesIntoFrame % cyclesPerLine)
    mySystem->addCycles(cyclesPerLine - cycleInLine);
}

void TIA::writeNusiz(int i, uInt8 value)
{
  myNusiz[i] = value;
  selectMissileMask(i);
  selectPlayerMask(i);
}

void TIA::writeColour(Colour colour, uInt8 value)
{
  myColours[colour] = ((value & 0xFE) | colourLossBit()) * 0x01010101u;
}

void TIA::writeCtrlpf(uInt8 value)
{
  myCtrlpf = value;
  myScorePriority = (value & 0x06) << 5;
  // The chip decides on reflection once a line, just before the right half.
  if (clockInLine() < blankClocks + pixelsPerLine / 2 - 1)
    selectPlayfieldMask();
  selectBallMask();
}

void TIA::writeReflect(int i, uInt8 value)
{
  myReflect[i] = value & 0x08;
  refreshPlayer(i);
}

void TIA::writePlayfield(uInt32 field, uInt32 bits)
{
  myPlayfield = (myPlayfield & ~field) | bits;
  setObjectBit(PFBit, myObjectEnabled[PF] && myPlayfield != 0);
}

// A write to either player clocks the other one's vertical-delay copy, and GRP1 also the ball's.
void TIA::writeGraphics(int i, uInt8 value)
{
  myGraphics[i] = myObjectEnabled[P0 + i] ? value : 0;
  myDelayedGraphics[1 - i] = myGraphics[1 - i];
  refreshPlayer(0);
  refreshPlayer(1);
  if (i == 1) {
    myDelayedBallOn = myBallOn;
    refreshBall();
  }
}

void TIA::writeMissileEnable(int i, uInt8 value)
{
  myMissileOn[i] = myObjectEnabled[M0 + i] && (value & 0x02);
  refreshMissile(i);
}

void TIA::writeBallEnable(uInt8 value)
{
  myBallOn = myObjectEnabled[BL] && (value & 0x02);
  refreshBall();
}

void TIA::writeMotion(Object object, uInt8 value)
{
  const int motion = value >> 4;
  // Changed at just this moment, the motion counter misses its stop, and the missile keeps moving
  // on every line: games use that to scatter stars.
  if (object == M0 && clocksSinceHmove() == 63 && myMotion[M0] == 7 && motion == 6) {
    myStarfieldOn = true;
    myStarfieldStep = 0;
  }
  myMotion[object] = motion;
}

void TIA::writeVerticalDelay(int i, uInt8 value)
{
  myVerticalDelay[i] = value & 0x01;
  if (i == ballDelay)
    refreshBall();
  else
    refreshPlayer(i);
}

// A locked missile is hidden, and on release starts from the middle of its player.
void TIA::writeMissileLock(int i, uInt8 value)
{
  const bool locked = value & 0x02;
  if (myMissileLocked[i] && !locked) {
    const int mode = myNusiz[i] & 7;
    const int halfWidth = mode == 5 ? 8 : mode == 7 ? 16 : 4;
    myPosition[M0 + i] = wrapPosition(myPosition[P0 + i] + halfWidth);
    selectMissileMask(i);
  }
  myMissileLocked[i] = locked;
  refreshMissile(i);
}

void TIA::resetPlayer(int i)
{
  const int clock = clockInLine();
  const int position = clock < blankClocks ? 3 : wrapPosition(clock - 63);
  const ResetTiming timing =
      positionResetWhen[myNusiz[i] & 7][wrapPosition(position - myPosition[P0 + i])];

  if (timing == DuringCopy)
    catchUp(clockNow() + 11); // the copy that has begun is finished at its old place
  myPosition[P0 + i] = position;
  selectPlayerMask(i, timing != JustBeforeCopy);
}

void TIA::resetMissile(int i)
{
  myPosition[M0 + i] = positionAfterReset(Object(M0 + i));
  selectMissileMask(i);
}

void TIA::resetBall()
{
  myPosition[BL] = positionAfterReset(BL);
  selectBallMask();
}

int TIA::positionAfterReset(Object object) const
{
  const int clock = clockInLine();
  for (const auto& known : resetsDuringHmove) {
    if (known.object == object && known.clockInLine == clock &&
        known.clocksSinceHmove == clocksSinceHmove())
      return known.position;
  }
  return clock < blankClocks ? 2 : wrapPosition(clock - 64);
}

void TIA::applyMotion()
{
  const int cycle = clockInLine() / clocksPerCycle;
  if (myHmoveBlanksAllowed && hmoveBlankCycles[cycle])
    myHmoveBlankPending = true;

  for (Object object : {P0, P1, M0, M1, BL})
    myPosition[object] = wrapPosition(myPosition[object] + motionTable[cycle][myMotion[object]]);
  selectMovableMasks();

  myLastHmoveClock = clockNow();
  myStarfieldOn = false;
}

void TIA::setObjectBit(uInt8 bit, bool present)
{
  myObjectBits = present ? myObjectBits | bit : myObjectBits & ~bit;
}

void TIA::refreshPlayer(int i)
{
  const uInt8 graphics = myVerticalDelay[i] ? myDelayedGraphics[i] : myGraphics[i];
  myShownGraphics[i] = myReflect[i] ? bitReverse[graphics] : graphics;
  setObjectBit(i == 0 ? P0Bit : P1Bit, graphics != 0);
}

void TIA::refreshMissile(int i)
{
  setObjectBit(i == 0 ? M0Bit : M1Bit, myMissileOn[i] && !myMissileLocked[i]);
}

void TIA::refreshBall()
{
  setObjectBit(BLBit, myVerticalDelay[ballDelay] ? myDelayedBallOn : myBallOn);
}

/*
 * Emulates the console's RAM, I/O ports and interval timer. install maps RAM pages straight onto
 * the array and gives register pages no memory pointer; it must run before any timer access, which
 * needs mySystem. A timer write stores only a cycle stamp, and reads work out the count from the
 * cycles since. A late read also changes state: it clears the timer flag and slows the count
 * again.
 */
#include "emucore/M6532.hxx"

#include <algorithm>

#include "emucore/Console.hxx"
#include "emucore/CycleStamp.hxx"
#include "emucore/Random.hxx"
#include "emucore/StateRecord.hxx"
#include "emucore/Switches.hxx"
#include "emucore/System.hxx"

namespace {

// By address & 7, from 0x0280 on.
enum Register
{
  SWCHA,  // port A data
  SWACNT, // port A direction
  SWCHB,  // port B data
  SWBCNT, // port B direction
  INTIM,  // timer value, also at 6
  TIMINT  // timer flag, also at 7
};

// 0x0294 TIM1T, TIM8T, TIM64T, T1024T
constexpr uInt16 timerWriteLines = 0x14;
constexpr std::array<int, 4> intervalShifts = {0, 3, 6, 10};

// Port A's lines in the order the chip serves them.
constexpr struct
{
  Controller::Port port;
  Controller::Pin pin;
  uInt8 bit;
} portALines[] = {
    {Controller::LeftPort, Controller::Pin1, 0x10},
    {Controller::LeftPort, Controller::Pin2, 0x20},
    {Controller::LeftPort, Controller::Pin3, 0x40},
    {Controller::LeftPort, Controller::Pin4, 0x80},
    {Controller::RightPort, Controller::Pin1, 0x01},
    {Controller::RightPort, Controller::Pin2, 0x02},
    {Controller::RightPort, Controller::Pin3, 0x04},
    {Controller::RightPort, Controller::Pin4, 0x08},
};

} // namespace

M6532::M6532(const Console& console) : myConsole(console)
{
  // Filled here and not in reset, so the RAM keeps its contents across a reset.
  Random::fill(myRam);
  M6532::reset();
}

void M6532::reset()
{
  myTimer = Random().next() % 75 + 25;
  myIntervalShift = 6;
  myTimerSetCycle = myTimerExpiredReadCycle = 0;
  myTimerReadAfterExpiry = false;
  myDdra = myDdrb = 0;
}

void M6532::rebaseCycles()
{
  myTimerSetCycle = rebasedStamp(myTimerSetCycle, mySystem->cycleCount());
  myTimerExpiredReadCycle = rebasedStamp(myTimerExpiredReadCycle, mySystem->cycleCount());
}

// The chip is selected by A7 high and A12 low; A9 chooses between its RAM and its registers.
void M6532::install(System& system)
{
  mySystem = &system;
  const uInt16 mask = system.pageOffsetMask();
  // A7 and A12 must not vary within a page, so that testing its first address settles the whole
  // page. 64-byte pages pass, since 0x1080 & 0x3F is 0.
  ALWAYS_ASSERT((0x1080 & mask) == 0);

  for (uInt32 address = 0; address < 0x2000; address += mask + 1) {
    if ((address & 0x1080) != 0x0080)
      continue;
    // A7 is masked off: 0x0080 gives offset 0, and its mirror 0x0180 the same bytes.
    uInt8* ram = (address & 0x0200) ? nullptr : &myRam[address & 0x7F];
    system.setPageAccess(address >> system.pageBits(), {ram, ram, this});
  }
}

bool M6532::save(Serializer& out)
{
  return StateRecord::save(out, name(), [this](StateRecord& record) { listState(record); });
}

bool M6532::load(Deserializer& in)
{
  return StateRecord::load(in, name(), [this](StateRecord& record) { listState(record); });
}

uInt8 M6532::peek(uInt16 address)
{
  switch (address & 7) {
  case SWCHA: return readPortA();
  case SWACNT: return myDdra;
  case SWCHB: return myConsole.switches().read();
  case SWBCNT: return myDdrb;
  case INTIM:
  case INTIM + 2: return readTimer();
  default: return readTimerFlag();
  }
}

// A timer write needs A4 and A2 high, and the two low bits pick the interval: 0x0296 gives index
// 2, a shift of 6, or 64 cycles.
void M6532::poke(uInt16 address, uInt8 value)
{
  if ((address & 7) == SWCHA)
    drivePortA(value & myDdra);
  else if ((address & 7) == SWACNT)
    myDdra = value;
  else if ((address & timerWriteLines) == timerWriteLines)
    startTimer(value, intervalShifts[address & 3]);
}

uInt8* M6532::getRAM(int& size)
{
  size = myRam.size();
  return myRam.data();
}

void M6532::listState(StateRecord& record)
{
  record.table(myRam);
  record.field(myTimer, 0, 255);
  const int shift = record.field(myIntervalShift);
  // Must be one of the table's four, since readTimer shifts 32-bit values by it unchecked.
  record.require(std::count(intervalShifts.begin(), intervalShifts.end(), shift));
  record.field(myTimerSetCycle);
  record.field(myTimerExpiredReadCycle);
  record.field(myTimerReadAfterExpiry);
  record.field(myDdra);
  record.field(myDdrb);
}

uInt8 M6532::readPortA() const
{
  uInt8 levels = 0;
  for (const auto& line : portALines) {
    if (myConsole.controller(line.port).readPin(line.pin))
      levels |= line.bit;
  }
  return levels;
}

void M6532::drivePortA(uInt8 levels) const
{
  for (const auto& line : portALines)
    myConsole.controller(line.port).writePin(line.pin, levels & line.bit);
}

void M6532::startTimer(uInt8 value, int intervalShift)
{
  myTimer = value;
  myIntervalShift = intervalShift;
  myTimerSetCycle = mySystem->cycleCount();
  myTimerReadAfterExpiry = false;
}

uInt32 M6532::timerCyclesElapsed() const
{
  return mySystem->cycleCount() - 1 - myTimerSetCycle;
}

uInt8 M6532::readTimer()
{
  const uInt32 elapsed = timerCyclesElapsed();
  // A timer set to 10 at 64 cycles reads 9 for elapsed 0 to 63, and 0 for 576 to 639.
  const uInt32 intervalsLeft = myTimer - (elapsed >> myIntervalShift);
  if (static_cast<Int32>(intervalsLeft - 1) >= 0)
    return intervalsLeft - 1;

  // From the underflow on it counts down every cycle, until a read returns it to its interval.
  const uInt32 duration = myTimer << myIntervalShift;
  const auto countPastZero = static_cast<Int32>(duration - 1 - elapsed);
  // With 10 at 64 cycles, elapsed 640 gives -1, read as 255 with the flag left set; from 641 on,
  // the first read records its cycle and clears the flag.
  if (countPastZero <= -2 && !myTimerReadAfterExpiry) {
    myTimerReadAfterExpiry = true;
    myTimerExpiredReadCycle = mySystem->cycleCount();
  }
  if (!myTimerReadAfterExpiry)
    return countPastZero;
  // A first late read at elapsed 641 makes this 642 - 640 = 2 and returns 0 - 2, or 254, matching
  // the fast count. Later reads keep the 2 and drop once per interval: 253 at elapsed 704.
  const uInt32 fastCycles = uInt32(myTimerExpiredReadCycle) - myTimerSetCycle - duration;
  return intervalsLeft - fastCycles;
}

uInt8 M6532::readTimerFlag() const
{
  const auto intervalsLeft =
      static_cast<Int32>(myTimer - (timerCyclesElapsed() >> myIntervalShift));
  return intervalsLeft <= 0 && !myTimerReadAfterExpiry ? 0x80 : 0;
}

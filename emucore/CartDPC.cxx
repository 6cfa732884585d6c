#include "emucore/CartDPC.hxx"

#include <algorithm>

#include "emucore/StateRecord.hxx"
#include "emucore/System.hxx"

namespace {

// Each is a row of eight addresses, one per fetcher, from 0x1000 on.
enum RegisterRow
{
  RandomAndMusic = 0x00, // four addresses each
  DisplayData = 0x08,
  MaskedDisplayData = 0x10,
  Flag = 0x38,
  Top = 0x40, // the write registers start here
  Bottom = 0x48,
  CounterLow = 0x50,
  CounterHigh = 0x58,
  RandomReset = 0x70,
  RegistersEnd = 0x80
};

constexpr uInt16 firstHotSpot = 0x1FF8;
constexpr uInt16 counterMask = 0x07FF;
constexpr int firstMusicFetcher = 5;

// The 20 kHz oscillator's progress in one of the console's 1193191.67 cycles a second.
constexpr uInt32 partsPerClock = 100000000;
constexpr uInt64 partsPerCycle = 20000.0 / 1193191.66666667 * partsPerClock + 0.5;

} // namespace

CartridgeDPC::CartridgeDPC(const uInt8* image, uInt32 size)
{
  std::copy_n(image, std::min<uInt32>(size, myImageCopy.size()), myImageCopy.begin());
  std::copy_n(&myImageCopy[0], myProgramImage.size(), myProgramImage.begin());
  std::copy_n(&myImageCopy[myProgramImage.size()], myDisplayImage.size(), myDisplayImage.begin());
}

void CartridgeDPC::reset()
{
  myCycleStamp = mySystem->cycleCount();
  myClockRemainder = 0;
  selectBank(1);
}

void CartridgeDPC::rebaseCycles()
{
  myCycleStamp -= mySystem->cycleCount();
}

void CartridgeDPC::install(System& system)
{
  mySystem = &system;
  const uInt16 mask = system.pageOffsetMask();
  ALWAYS_ASSERT(((0x1080 & mask) == 0) && ((0x1100 & mask) == 0));

  mapToDevice(0x1000, 0x2000);
  mapSelectedBank();
}

uInt8 CartridgeDPC::peek(uInt16 address)
{
  const uInt16 offset = address & 0x0FFF;
  if (offset < Top)
    return readRegister(offset);
  touchHotSpot(offset);
  return programByte(offset);
}

void CartridgeDPC::poke(uInt16 address, uInt8 value)
{
  const uInt16 offset = address & 0x0FFF;
  stepRandom();
  writeRegister(offset, value);
  touchHotSpot(offset);
}

void CartridgeDPC::selectBank(uInt16 bank)
{
  if (myBankingFrozen)
    return;
  mySelectedBank = bank & 1;
  mapSelectedBank();
}

bool CartridgeDPC::patch(uInt16 address, uInt8 value)
{
  programByte(address) = value;
  return true;
}

// Only the program can have been patched.
uInt8* CartridgeDPC::imageData(int& size)
{
  std::copy(myProgramImage.begin(), myProgramImage.end(), myImageCopy.begin());
  return exposed(myImageCopy, size);
}

void CartridgeDPC::listState(StateRecord& record)
{
  record.field(mySelectedBank, 0, 1);
  record.table(myFetcherTop);
  record.table(myFetcherBottom);
  record.table(myFetcherCounter, 0, counterMask);
  record.table(myFetcherFlag);
  record.table(myMusicMode);
  record.field(myRandomValue);
  record.field(myCycleStamp);
  record.field(myClockRemainder, 0, partsPerClock - 1);
  if (record.isRestoring())
    mapSelectedBank();
}

uInt8& CartridgeDPC::programByte(uInt16 address)
{
  return myProgramImage[mySelectedBank * 4096 + (address & 0x0FFF)];
}

void CartridgeDPC::mapSelectedBank()
{
  const uInt16 first = 0x1000 + RegistersEnd;
  mapReads(first, pageStart(firstHotSpot), &programByte(first));
}

void CartridgeDPC::touchHotSpot(uInt16 offset)
{
  if ((offset & ~1) == (firstHotSpot & 0x0FFF))
    selectBank(offset & 1);
}

// Whatever the register, the read counts down the fetcher of its column.
uInt8 CartridgeDPC::readRegister(uInt16 offset)
{
  const int fetcher = offset & 7;
  updateFlag(fetcher);
  const uInt8 value = registerValue(offset);
  if (!playsMusic(fetcher))
    myFetcherCounter[fetcher] = (myFetcherCounter[fetcher] - 1) & counterMask;
  return value;
}

uInt8 CartridgeDPC::registerValue(uInt16 offset)
{
  const int fetcher = offset & 7;
  const uInt8 display = myDisplayImage[counterMask - myFetcherCounter[fetcher]];
  switch (offset & ~7) {
  case RandomAndMusic: return fetcher < 4 ? stepRandom() : readMusicAmplitude();
  case DisplayData: return display;
  case MaskedDisplayData: return display & myFetcherFlag[fetcher];
  case Flag: return myFetcherFlag[fetcher];
  default: return 0;
  }
}

void CartridgeDPC::writeRegister(uInt16 offset, uInt8 value)
{
  const int fetcher = offset & 7;
  uInt16& counter = myFetcherCounter[fetcher];
  switch (offset & ~7) {
  case Top:
    myFetcherTop[fetcher] = value;
    myFetcherFlag[fetcher] = 0x00;
    break;
  case Bottom: myFetcherBottom[fetcher] = value; break;
  case CounterLow:
    counter = (counter & 0x0700) | (playsMusic(fetcher) ? myFetcherTop[fetcher] : value);
    break;
  case CounterHigh:
    counter = (value & 7) << 8 | (counter & 0x00FF);
    if (fetcher >= firstMusicFetcher)
      myMusicMode[fetcher - firstMusicFetcher] = value & 0x10;
    break;
  case RandomReset: myRandomValue = 1; break;
  }
}

void CartridgeDPC::updateFlag(int fetcher)
{
  const uInt8 count = myFetcherCounter[fetcher] & 0xFF;
  if (count == myFetcherTop[fetcher])
    myFetcherFlag[fetcher] = 0xFF;
  else if (count == myFetcherBottom[fetcher])
    myFetcherFlag[fetcher] = 0x00;
}

// A shift register that runs through every value but 0, which only a state file can bring.
uInt8 CartridgeDPC::stepRandom()
{
  const uInt8 old = myRandomValue;
  const int feedback = (old >> 7 ^ old >> 5 ^ old >> 4 ^ old >> 3) & 1;
  myRandomValue = old == 0 ? 1 : old << 1 | feedback;
  return myRandomValue;
}

bool CartridgeDPC::playsMusic(int fetcher) const
{
  return fetcher >= firstMusicFetcher && myMusicMode[fetcher - firstMusicFetcher];
}

// The three voices are mixed with the weights 4, 5 and 6.
uInt8 CartridgeDPC::readMusicAmplitude()
{
  const uInt32 clocks = takeOscillatorClocks();
  uInt8 amplitude = 0;
  for (int voice = 0; voice < 3; ++voice) {
    if (!myMusicMode[voice])
      continue;
    clockMusicFetcher(firstMusicFetcher + voice, clocks);
    if (myFetcherFlag[firstMusicFetcher + voice])
      amplitude += 4 + voice;
  }
  return amplitude;
}

// The oscillator's whole clocks since the last call.
uInt32 CartridgeDPC::takeOscillatorClocks()
{
  const uInt64 parts = (mySystem->cycleCount() - myCycleStamp) * partsPerCycle + myClockRemainder;
  myCycleStamp = mySystem->cycleCount();
  myClockRemainder = parts % partsPerClock;
  return parts / partsPerClock;
}

// The counter's low byte runs from the top down to 0 and starts again: a period of top + 1 clocks.
void CartridgeDPC::clockMusicFetcher(int fetcher, uInt32 clocks)
{
  // After this many clocks both counter and flag are in their cycle; whole periods change nothing.
  constexpr uInt32 settled = 512;
  if (clocks > settled)
    clocks = settled + (clocks - settled) % (myFetcherTop[fetcher] + 1);

  uInt16& counter = myFetcherCounter[fetcher];
  for (; clocks > 0; --clocks) {
    counter = (counter & 0xFF) ? counter - 1 : counter | myFetcherTop[fetcher];
    updateFlag(fetcher);
  }
}

/*
 * Maps ROM and RAM into the window once, in install; with no banks to switch, nothing is remapped
 * later. The constructor splits the image between the two, and a state holds just the RAM.
 */
#include "emucore/CartCV.hxx"

#include <algorithm>

#include "emucore/Random.hxx"
#include "emucore/StateRecord.hxx"
#include "emucore/System.hxx"

CartridgeCV::CartridgeCV(const uInt8* image, uInt32 size)
{
  // Dumps a few bytes short or long are common, so the nearer of the two sizes decides.
  const bool holdsRam = size > 3072;
  const uInt32 romStart = holdsRam ? 2048 : 0;
  // The limit handles odd sizes: 4000 bytes leave 1952 for the ROM, whose remainder stays 0.
  std::copy_n(image + romStart, std::min<uInt32>(size - romStart, myRomImage.size()),
              myRomImage.begin());
  if (holdsRam)
    std::copy_n(image, myCartRam.size(), myCartRam.begin());
  else
    Random::fill(myCartRam);
}

void CartridgeCV::install(System& system)
{
  mySystem = &system;
  const uInt16 mask = system.pageOffsetMask();
  ALWAYS_ASSERT((0x1800 & mask) == 0);

  mapReads(0x1000, 0x1400, myCartRam.data());
  mapWrites(0x1400, 0x1800, myCartRam.data());
  mapReads(0x1800, 0x2000, myRomImage.data());
}

bool CartridgeCV::patch(uInt16 address, uInt8 value)
{
  myRomImage[address & 0x07FF] = value;
  return true;
}

void CartridgeCV::listState(StateRecord& record)
{
  record.table(myCartRam);
}

/*
 * Fills the window with direct pointers to repeated copies of the ROM: 2048 bytes appear at 0x1000
 * and again at 0x1800. A patch changes the array behind those pointers, so reads see it at once.
 */
#include "emucore/CartUnbanked.hxx"

#include "emucore/System.hxx"

void CartridgeUnbanked::install(System& system)
{
  mySystem = &system;
  const uInt16 mask = system.pageOffsetMask();
  ALWAYS_ASSERT((0x1000 & mask) == 0);

  for (uInt16 first = 0x1000; first < 0x2000; first += myRomImage.size())
    mapReads(first, first + myRomImage.size(), myRomImage.data());
}

bool CartridgeUnbanked::patch(uInt16 address, uInt8 value)
{
  romByte(address) = value;
  return true;
}

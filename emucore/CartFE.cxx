/*
 * Leaves the whole window to peek and poke, because the bank follows address bit 13, which a
 * direct page pointer could not track.
 */
#include "emucore/CartFE.hxx"

#include "emucore/System.hxx"

void CartridgeFE::install(System& system)
{
  mySystem = &system;
  const uInt16 mask = system.pageOffsetMask();
  ALWAYS_ASSERT((0x1000 & mask) == 0);
  mapToDevice(0x1000, 0x2000);
}

bool CartridgeFE::patch(uInt16 address, uInt8 value)
{
  romByte(address) = value;
  return true;
}

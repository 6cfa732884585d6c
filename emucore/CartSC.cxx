/*
 * The write port and the read port must each end on a page boundary, which is checked before the
 * common banked mapping runs.
 */
#include "emucore/CartSC.hxx"

#include "emucore/System.hxx"

void CartridgeSC::install(System& system)
{
  const uInt16 mask = system.pageOffsetMask();
  ALWAYS_ASSERT(((0x1080 & mask) == 0) && ((0x1100 & mask) == 0));
  CartridgeBanked::install(system);
}

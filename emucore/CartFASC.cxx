/*
 * Both RAM ports have to end on page boundaries, which is checked before the common banked mapping
 * runs.
 */
#include "emucore/CartFASC.hxx"

#include "emucore/System.hxx"

void CartridgeFASC::install(System& system)
{
  const uInt16 mask = system.pageOffsetMask();
  ALWAYS_ASSERT(((0x1100 & mask) == 0) && ((0x1200 & mask) == 0));
  CartridgeBanked::install(system);
}

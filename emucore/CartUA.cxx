/*
 * Watches two addresses outside the window for bank switches, while the device that held those
 * pages goes on answering there. Both peek and poke switch the bank first and then forward the
 * access.
 */
#include "emucore/CartUA.hxx"

namespace {

constexpr uInt16 bank0HotSpot = 0x0220;
constexpr uInt16 bank1HotSpot = 0x0240;

} // namespace

void CartridgeUA::install(System& system)
{
  CartridgeBanked::install(system);
  // Has to come before mapToDevice replaces the entry. This one entry serves the pages of both hot
  // spots.
  mySavedAccess = system.getPageAccess(bank0HotSpot >> system.pageBits());
  mapToDevice(pageStart(bank0HotSpot), bank1HotSpot + 1);
}

uInt8 CartridgeUA::peek(uInt16 address)
{
  touch(address);
  return (address & 0x1000) ? 0 : mySavedAccess.device->peek(address & 0x1FFF);
}

void CartridgeUA::poke(uInt16 address, uInt8 value)
{
  touch(address);
  if (!(address & 0x1000))
    mySavedAccess.device->poke(address & 0x1FFF, value);
}

void CartridgeUA::touch(uInt16 address)
{
  if ((address & 0x1FFF) == bank0HotSpot)
    selectBank(0);
  else if ((address & 0x1FFF) == bank1HotSpot)
    selectBank(1);
}

/*
 * Shows one bank of a private copy of the image. install lays out what stays put, the RAM ports
 * and the hot spot pages, and mapSelectedBank fills the space between them with ROM, again after
 * each switch and each restored state. Accesses to the hot spot pages reach touch, which may
 * select a bank.
 */
#include "emucore/CartBanked.hxx"

#include "emucore/Random.hxx"
#include "emucore/StateRecord.hxx"
#include "emucore/System.hxx"

CartridgeBanked::CartridgeBanked(const uInt8* image, const Banking& banking, uInt16 ramSize)
    : myBanking(banking), myRomImage(image, image + banking.banks * 4096), myCartRam(ramSize),
      mySelectedBank(banking.startBank)
{
  Random::fill(myCartRam);
}

void CartridgeBanked::install(System& system)
{
  mySystem = &system;
  const uInt16 mask = system.pageOffsetMask();
  ALWAYS_ASSERT((0x1000 & mask) == 0);

  const uInt16 readPort = 0x1000 + myCartRam.size();
  mapWrites(0x1000, readPort, myCartRam.data());
  mapReads(readPort, readPort + myCartRam.size(), myCartRam.data());
  mapToDevice(pageStart(myBanking.firstHotSpot), 0x2000);
  mapSelectedBank();
}

// Reads of the RAM's write port come here too, and see the ROM beneath it.
uInt8 CartridgeBanked::peek(uInt16 address)
{
  touch(address);
  return romByte(address);
}

void CartridgeBanked::selectBank(uInt16 bank)
{
  if (myBankingFrozen)
    return;
  mySelectedBank = bank % myBanking.banks;
  mapSelectedBank();
}

bool CartridgeBanked::patch(uInt16 address, uInt8 value)
{
  romByte(address) = value;
  return true;
}

void CartridgeBanked::touch(uInt16 address)
{
  // The mask turns addresses below the first hot spot into large numbers. With four banks from
  // 0x1FF6 on, 0x1FF8 gives bank 2, but 0x1FF5 gives 0xFFF and is ignored.
  const uInt16 bank = (address - myBanking.firstHotSpot) & 0x0FFF;
  if (bank < myBanking.banks)
    selectBank(bank);
}

void CartridgeBanked::listState(StateRecord& record)
{
  record.field(mySelectedBank, 0, myBanking.banks - 1);
  if (!myCartRam.empty())
    record.table(myCartRam);
  if (record.isRestoring())
    mapSelectedBank();
}

void CartridgeBanked::mapSelectedBank()
{
  // Skips both RAM ports: with 128 bytes of RAM, the ROM shows from 0x1100 on.
  const uInt16 first = 0x1000 + 2 * myCartRam.size();
  mapReads(first, pageStart(myBanking.firstHotSpot), &romByte(first));
}

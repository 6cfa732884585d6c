/*
 * Puts RAM banks behind the ROM banks in one range of numbers. noteWrite() turns a write into such
 * a number, and mapBank() and windowByte() leave those below 256 to Cartridge3F.
 */
#include "emucore/Cart3E.hxx"

#include "emucore/Random.hxx"
#include "emucore/StateRecord.hxx"

Cartridge3E::Cartridge3E(const uInt8* image, uInt32 size) : Cartridge3F(image, size)
{
  Random::fill(myCartRam);
}

void Cartridge3E::noteWrite(uInt16 offset, uInt8 value)
{
  if (offset == 0x3F)
    selectBank(value);
  else if (offset == 0x3E)
    selectBank(firstRamBank + value);
}

void Cartridge3E::mapBank(uInt16 bank)
{
  if (bank < firstRamBank)
    return Cartridge3F::mapBank(bank);

  // 256 is a multiple of 32, so the remainder drops it: 289 becomes 257.
  mySelectedBank = firstRamBank + bank % ramBanks;
  mapReads(0x1000, 0x1400, &windowByte(0x1000));
  mapWrites(0x1400, 0x1800, &windowByte(0x1000));
}

uInt8& Cartridge3E::windowByte(uInt16 address)
{
  if ((address & 0x0800) || mySelectedBank < firstRamBank)
    return Cartridge3F::windowByte(address);
  return myCartRam[(mySelectedBank - firstRamBank) * 1024 + (address & 0x03FF)];
}

void Cartridge3E::listState(StateRecord& record)
{
  const int bank = record.field(mySelectedBank, 0, firstRamBank + ramBanks - 1);
  // A ROM bank beyond the image would make windowByte() index past its end.
  record.require(bank >= firstRamBank || bank < storedBanks());
  record.table(myCartRam);
  if (record.isRestoring())
    mapBank(mySelectedBank);
}

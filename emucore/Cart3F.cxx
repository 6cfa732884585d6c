/*
 * Switches ROM by remapping the window's lower half. Writes to the page taken over from the TIA
 * reach poke(), which lets noteWrite() switch before the TIA gets the value. The TIA must be
 * attached before install().
 */
#include "emucore/Cart3F.hxx"

#include <algorithm>

#include "emucore/StateRecord.hxx"
#include "emucore/TIA.hxx"

// Rounds up to whole banks: 5000 bytes take three, or 6144 bytes.
Cartridge3F::Cartridge3F(const uInt8* image, uInt32 size)
    : myRomImage(std::max<uInt32>((size + bankSize - 1) / bankSize, 1) * bankSize), myRomSize(size)
{
  std::copy_n(image, size, myRomImage.begin());
}

void Cartridge3F::install(System& system)
{
  mySystem = &system;
  const uInt16 mask = system.pageOffsetMask();
  ALWAYS_ASSERT((0x1800 & mask) == 0);
  ALWAYS_ASSERT(system.tiaDevice() != nullptr);

  mapToDevice(0x0000, 0x0040);
  // Mapped once, since the upper half never switches.
  mapReads(0x1800, 0x2000, &windowByte(0x1800));
  mapBank(0);
}

uInt8 Cartridge3F::peek(uInt16 address)
{
  return (address & 0x1000) ? windowByte(address) : mySystem->tiaDevice()->peek(address & 0x0FFF);
}

void Cartridge3F::poke(uInt16 address, uInt8 value)
{
  noteWrite(address & 0x0FFF, value);
  mySystem->tiaDevice()->poke(address & 0x0FFF, value);
}

void Cartridge3F::selectBank(uInt16 bank)
{
  if (!myBankingFrozen)
    mapBank(bank);
}

bool Cartridge3F::patch(uInt16 address, uInt8 value)
{
  // Mapped pages point at these same bytes, so the change shows at once.
  windowByte(address) = value;
  return true;
}

uInt8* Cartridge3F::imageData(int& size)
{
  size = myRomSize;
  return myRomImage.data();
}

void Cartridge3F::noteWrite(uInt16 offset, uInt8 value)
{
  if (offset < 0x40)
    selectBank(value);
}

void Cartridge3F::mapBank(uInt16 bank)
{
  // Set before mapping, because windowByte() reads it. An image under 2 KB counts zero full banks,
  // hence the minimum of 1.
  mySelectedBank = bank < storedBanks() ? bank : bank % std::max(numberOfBanks(), 1);
  mapReads(0x1000, 0x1800, &windowByte(0x1000));
}

uInt8& Cartridge3F::windowByte(uInt16 address)
{
  const int bank = (address & 0x0800) ? storedBanks() - 1 : mySelectedBank;
  return myRomImage[bank * bankSize + (address & 0x07FF)];
}

void Cartridge3F::listState(StateRecord& record)
{
  record.field(mySelectedBank, 0, storedBanks() - 1);
  if (record.isRestoring())
    mapBank(mySelectedBank);
}

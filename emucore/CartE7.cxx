/*
 * Combines two independent selections, a bank for the lower half of the window and a RAM block for
 * the start of the upper half. touch decodes the hot spots and hands them to selectBank or
 * mapRamBlock. Both selections are kept in members, from which listState rebuilds the mapping
 * after a restore.
 */
#include "emucore/CartE7.hxx"

#include "emucore/Random.hxx"
#include "emucore/StateRecord.hxx"
#include "emucore/System.hxx"

namespace {

constexpr uInt16 firstHotSpot = 0x1FE0;
constexpr uInt16 ramBank = 7;

} // namespace

CartridgeE7::CartridgeE7(const uInt8* image) : myRomImage(image, image + 16384)
{
  Random::fill(myCartRam);
}

void CartridgeE7::reset()
{
  mapRamBlock(0);
  selectBank(0);
}

void CartridgeE7::install(System& system)
{
  mySystem = &system;
  const uInt16 mask = system.pageOffsetMask();
  ALWAYS_ASSERT(((0x1400 & mask) == 0) && ((0x1800 & mask) == 0) && ((0x1900 & mask) == 0) &&
                ((0x1A00 & mask) == 0));

  mapReads(0x1A00, pageStart(firstHotSpot), &romByte(0x1A00));
  mapToDevice(pageStart(firstHotSpot), 0x2000);
  reset();
}

// Reads of the RAM's write ports come here too, and see bank 7 of the ROM.
uInt8 CartridgeE7::peek(uInt16 address)
{
  touch(address);
  return romByte(address);
}

void CartridgeE7::selectBank(uInt16 bank)
{
  if (!myBankingFrozen)
    mapBank(bank & 7);
}

bool CartridgeE7::patch(uInt16 address, uInt8 value)
{
  romByte(address) = value;
  return true;
}

void CartridgeE7::listState(StateRecord& record)
{
  record.constant(myWindowBank.size());
  record.field(myWindowBank[0], 0, 7);
  // The upper half's bank stays 7, so it is recorded as a constant.
  record.constant(myWindowBank[1]);
  record.field(myRamBlock, 0, 3);
  record.table(myCartRam);
  if (record.isRestoring()) {
    mapRamBlock(myRamBlock);
    mapBank(myWindowBank[0]);
  }
}

void CartridgeE7::touch(uInt16 address)
{
  // Offsets 0 to 7 select a bank and 8 to 11 a RAM block: 0x1FEA is offset 10, block 2.
  const int hotSpot = (address - firstHotSpot) & 0x0FFF;
  if (hotSpot < 8)
    selectBank(hotSpot);
  else if (hotSpot < 12)
    mapRamBlock(hotSpot - 8);
}

void CartridgeE7::mapBank(uInt16 bank)
{
  // Has to precede the mapping below, since romByte reads it.
  myWindowBank[0] = bank;
  if (bank == ramBank) {
    mapWrites(0x1000, 0x1400, myCartRam.data());
    mapReads(0x1400, 0x1800, myCartRam.data());
  } else {
    mapReads(0x1000, 0x1800, &romByte(0x1000));
  }
}

void CartridgeE7::mapRamBlock(uInt16 block)
{
  myRamBlock = block;
  // The first 1 KB belongs to the lower half, so block 2 starts at byte 1536.
  uInt8* bytes = &myCartRam[1024 + block * 256];
  mapWrites(0x1800, 0x1900, bytes);
  mapReads(0x1900, 0x1A00, bytes);
}

uInt8& CartridgeE7::romByte(uInt16 address)
{
  // Bit 11 picks the half: 0x1A00 lies in the upper one, bank 7, and gives byte 14848.
  return myRomImage[myWindowBank[address >> 11 & 1] * 2048 + (address & 0x07FF)];
}

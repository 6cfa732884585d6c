#include "emucore/CartMC.hxx"

#include <algorithm>

#include "emucore/Random.hxx"
#include "emucore/StateRecord.hxx"
#include "emucore/System.hxx"

namespace {

constexpr uInt16 firstBlockRegister = 0x3C;
constexpr uInt8 romBlockBit = 0x80;
constexpr uInt8 lastRomBlock = 0xFF;
constexpr uInt16 readPortLine = 0x0200;

} // namespace

CartridgeMC::CartridgeMC(const uInt8* image, uInt32 size)
    : myCartRam(32 * 1024), myRomImage(romSize)
{
  ALWAYS_ASSERT(size <= 128 * 1024);
  Random::fill(myCartRam);
  std::copy_n(image, size, myRomImage.end() - size);
}

void CartridgeMC::install(System& system)
{
  mySystem = &system;
  const uInt16 mask = system.pageOffsetMask();
  ALWAYS_ASSERT(((0x1000 & mask) == 0) && ((0x1400 & mask) == 0) && ((0x1800 & mask) == 0) &&
                ((0x1C00 & mask) == 0));

  mapToDevice(0x0000, 0x0040);
  mapToDevice(0x1000, 0x2000);
}

uInt8 CartridgeMC::peek(uInt16 address)
{
  address &= 0x1FFF;
  updateLock(address);
  if (address < 0x1000)
    return 0;

  const uInt8 block = blockAt(address);
  if (block & romBlockBit)
    return myRomImage[(block & 0x7F) * 1024 + (address & 0x03FF)];
  // The cartridge cannot tell a read of the write port from a write.
  if (!(address & readPortLine))
    ramByte(block, address) = 0;
  return ramByte(block, address);
}

void CartridgeMC::poke(uInt16 address, uInt8 value)
{
  address &= 0x1FFF;
  updateLock(address);

  const uInt8 block = blockAt(address);
  if ((address & ~3) == firstBlockRegister)
    myBlock[address & 3] = value;
  else if (!(block & romBlockBit) && !(address & readPortLine))
    ramByte(block, address) = value;
}

void CartridgeMC::listState(StateRecord& record)
{
  record.table(myBlock, 0, 255);
  record.table(myCartRam);
}

// The registers hold anything at power-on. So from the fetch of the reset vector until the program
// first uses another segment, the last segment shows the last ROM block.
void CartridgeMC::updateLock(uInt16 busAddress)
{
  if (busAddress == 0x1FFC || busAddress == 0x1FFD)
    mySegment3Locked = true;
  else if (busAddress >= 0x1000 && busAddress < 0x1C00)
    mySegment3Locked = false;
}

uInt8 CartridgeMC::blockAt(uInt16 address) const
{
  const int segment = address >> 10 & 3;
  return segment == 3 && mySegment3Locked ? lastRomBlock : myBlock[segment];
}

uInt8& CartridgeMC::ramByte(uInt8 block, uInt16 address)
{
  return myCartRam[(block & 0x3F) * 512 + (address & 0x01FF)];
}

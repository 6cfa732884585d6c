/*
 * Passes accesses to the window through touch, where a latched value becomes either a byte stored
 * in RAM or a new configuration. Reading one address of the loader ROM instead copies a load from
 * the image into RAM and leaves its start data in console RAM. applyConfiguration sets
 * myWindowOffset, which memoryOffset uses to turn an address into an index of myBankMemory.
 * install has to come before reset, because applyConfiguration asks mySystem for the cycle count.
 */
#include "emucore/CartAR.hxx"

#include <algorithm>
#include <iostream>
#include <numeric>

#include "emucore/M6502.hxx"
#include "emucore/Random.hxx"
#include "emucore/StateRecord.hxx"
#include "emucore/System.hxx"

namespace {

// A load is 32 pages of data and then a header.
constexpr uInt32 pageSize = 256;
constexpr uInt32 maxPages = 32;
constexpr uInt32 headerOffset = maxPages * pageSize;
constexpr uInt32 loadSize = headerOffset + pageSize;
constexpr uInt8 validChecksum = 0x55;

enum HeaderField
{
  StartLow = 0,
  StartHigh = 1,
  StartConfiguration = 2,
  PageCount = 3,
  LoadNumber = 5,
  ChecksummedBytes = 8,
  PageLocations = 0x10, // bank in bits 0-1, page within it in bits 2-4
  PageChecksums = 0x40
};

constexpr uInt32 bankSize = 2048;
constexpr uInt32 romBank = 3;
constexpr uInt32 romOffset = romBank * bankSize;

// The banks in the window's lower and upper half, by configuration bits 2-4.
constexpr uInt8 bankLayouts[8][2] = {{2, romBank}, {0, romBank}, {2, 0}, {0, 2},
                                     {2, romBank}, {1, romBank}, {2, 1}, {1, 2}};

constexpr uInt16 loadTrigger = 0x1850;
constexpr uInt16 configurationHotSpot = 0x1FF8;
constexpr uInt32 latchDelay = 5;

// Where the loader program and the cartridge leave things for each other in console RAM.
constexpr uInt16 loadNumberThenConfiguration = 0x80;
constexpr uInt16 startAddress = 0xFE;

uInt8 sumOf(const uInt8* bytes, uInt32 count, int start = 0)
{
  return std::accumulate(bytes, bytes + count, start);
}

} // namespace

// A load takes 8448 bytes; an incomplete one at the end of the image is dropped.
CartridgeAR::CartridgeAR(const uInt8* image, uInt32 size)
    : myLoadCount(size / loadSize), myLoadData(image, image + myLoadCount * loadSize)
{
  Random::fill(myBankMemory);

  const uInt8 jamOpcode = 0x02;
  const uInt8 vectors[] = {0x0A, 0xF8, 0x0A, 0xF8};
  // The order matters: the fill covers the whole bank, then the program and the vectors overwrite
  // its start and its last four bytes. Both vectors point to 0xF80A, byte 10 of the loader
  // program.
  std::fill_n(&myBankMemory[romOffset], bankSize, jamOpcode);
  std::copy(loaderProgram.begin(), loaderProgram.end(), &myBankMemory[romOffset]);
  std::copy_backward(std::begin(vectors), std::end(vectors), myBankMemory.end());
}

void CartridgeAR::reset()
{
  myLatchArmed = false;
  myLatchedValue = 0;
  myLatchCount = 0;
  applyConfiguration(0);
}

void CartridgeAR::rebaseCycles()
{
  myPowerOnCycle -= mySystem->cycleCount();
}

void CartridgeAR::install(System& system)
{
  mySystem = &system;
  myProcessor = system.processor();
  const uInt16 mask = system.pageOffsetMask();
  ALWAYS_ASSERT((0x1000 & mask) == 0);
  ALWAYS_ASSERT(myProcessor != nullptr);

  mapToDevice(0x1000, 0x2000);
  applyConfiguration(0);
}

uInt8 CartridgeAR::peek(uInt16 address)
{
  if ((address & 0x1FFF) == loadTrigger && myWindowOffset[1] == romOffset)
    loadIntoRam(mySystem->peek(loadNumberThenConfiguration));
  else
    touch(address);
  // Looked up after touch, so a read that changes the configuration returns its byte from the new
  // layout.
  return myBankMemory[memoryOffset(address)];
}

void CartridgeAR::selectBank(uInt16 bank)
{
  if (!myBankingFrozen)
    applyConfiguration(bank);
}

void CartridgeAR::applyConfiguration(uInt8 configuration)
{
  myConfiguration = configuration & 0x1F;
  myPowerOn = !(configuration & 0x01);
  if (myPowerOn)
    myPowerOnCycle = mySystem->cycleCount();
  myWritesEnabled = configuration & 0x02;
  // Configuration 0x0A, for example, has layout 2: bank 2 below at offset 4096 and bank 0 above at
  // 0, with power on and writes enabled.
  for (int half : {0, 1})
    myWindowOffset[half] = bankLayouts[configuration >> 2 & 7][half] * bankSize;
}

void CartridgeAR::loadIntoRam(uInt8 number)
{
  const uInt8* load = findLoad(number);
  if (!load) {
    std::cerr << "ERROR: Supercharger load is missing from ROM image...\n";
    return;
  }

  std::copy_n(load + headerOffset, myLoadHeader.size(), myLoadHeader.begin());
  if (sumOf(myLoadHeader.data(), ChecksummedBytes) != validChecksum)
    std::cerr << "WARNING: The Supercharger header checksum is invalid...\n";
  copyPages(load);

  mySystem->poke(startAddress, myLoadHeader[StartLow]);
  mySystem->poke(startAddress + 1, myLoadHeader[StartHigh]);
  // This replaces the load number, which was read from the same address before the load began.
  mySystem->poke(loadNumberThenConfiguration, myLoadHeader[StartConfiguration]);
}

void CartridgeAR::listState(StateRecord& record)
{
  record.constant(myWindowOffset.size());
  for (uInt32& offset : myWindowOffset)
    record.require(record.field(offset, 0, romOffset) % bankSize == 0);
  record.table(myBankMemory);
  record.table(myLoadHeader);
  record.table(myLoadData);
  record.constant(myLoadCount);
  record.field(myWritesEnabled);
  record.field(myPowerOn);
  record.field(myPowerOnCycle);
  record.field(myLatchedValue);
  record.field(myLatchCount);
  record.field(myLatchArmed);
}

void CartridgeAR::touch(uInt16 address)
{
  const uInt32 latchAge = myProcessor->addressChangesSince(myLatchCount);
  if (latchAge > latchDelay)
    myLatchArmed = false;
  const bool writePending = myWritesEnabled && myLatchArmed;

  // While a write is pending, the first page is not latched again, so it can itself be the target.
  // With writes enabled, touching 0xF042 and then 0xF010 five changes later stores 0x42 at 0xF010.
  if ((address & 0x0F00) == 0 && !writePending) {
    myLatchedValue = address & 0xFF;
    myLatchCount = myProcessor->addressChangeCount();
    myLatchArmed = true;
  } else if ((address & 0x1FFF) == configurationHotSpot) {
    myLatchArmed = false;
    applyConfiguration(myLatchedValue);
  } else if (writePending && latchAge == latchDelay) {
    // A target in the ROM bank uses up the latch but stores nothing.
    if (memoryOffset(address) < romOffset)
      myBankMemory[memoryOffset(address)] = myLatchedValue;
    myLatchArmed = false;
  }
}

uInt32 CartridgeAR::memoryOffset(uInt16 address) const
{
  return myWindowOffset[address >> 11 & 1] + (address & 0x07FF);
}

// Of loads with the same number the first wins. The pointer leads into myLoadData.
const uInt8* CartridgeAR::findLoad(uInt8 number) const
{
  for (uInt32 i = 0; i < myLoadCount; ++i) {
    const uInt8* load = &myLoadData[i * loadSize];
    if (load[headerOffset + LoadNumber] == number)
      return load;
  }
  return nullptr;
}

void CartridgeAR::copyPages(const uInt8* load)
{
  bool allValid = true;
  // The cap keeps a larger count from reading past the load's 32 pages.
  for (uInt32 i = 0; i < std::min<uInt32>(myLoadHeader[PageCount], maxPages); ++i) {
    const uInt8* page = load + i * pageSize;
    const uInt8 location = myLoadHeader[PageLocations + i];
    allValid &= sumOf(page, pageSize, location + myLoadHeader[PageChecksums + i]) == validChecksum;

    // Location 0x0D is bank 1, page 3, so offset 2816. Pages meant for the ROM bank are left out,
    // while those with a bad checksum are still copied.
    const uInt32 bank = location & 3;
    if (bank != romBank)
      std::copy_n(page, pageSize, &myBankMemory[bank * bankSize + (location >> 2 & 7) * pageSize]);
  }
  if (!allValid)
    std::cerr << "WARNING: Some Supercharger page checksums are invalid...\n";
}

#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/Assert.hxx"
#include "emucore/NullDevice.hxx"

class M6502;
class StateRecord;
class TIA;

// The processor's address bus, cut into equal pages, and the machine's cycle count. It owns the
// processor and every attached device; the Console owns it.
class System : private NonCopyable
{
public:
  // Plain memory is reached through the two pointers; where one is null, the device answers.
  // Aligned so that indexing the table takes a shift, not a multiplication.
  struct alignas(4 * sizeof(void*)) PageAccess
  {
    uInt8* readBase;
    uInt8* writeBase;
    Device* device;
  };

  // Finds an address's page and its place there. Whoever makes many accesses keeps a copy, which
  // sees every later setPageAccess().
  struct PageFinder
  {
    const PageAccess& pageOf(uInt16 address) const
    {
      return pages[(address & busMask) >> pageBits];
    }
    uInt32 offsetOf(uInt16 address) const { return address & offsetMask; }

    const PageAccess* pages;
    uInt32 busMask;
    uInt32 pageBits;
    uInt32 offsetMask;
  };

  // A bus of n address bits with pages of m bits.
  System(uInt16 n, uInt16 m);
  virtual ~System();

  // Each takes ownership and installs the part. A later device overrides the pages of earlier ones.
  void attach(M6502* processor);
  void attach(Device* device);
  void attach(TIA* tia);

  void setPageAccess(uInt16 page, const PageAccess& access)
  {
    ALWAYS_ASSERT(page < myNumberOfPages);
    ALWAYS_ASSERT(access.device != 0);
    myPageTable[page] = access;
  }

  const PageAccess& getPageAccess(uInt16 page) const
  {
    ALWAYS_ASSERT(page < myNumberOfPages);
    return myPageTable[page];
  }

  // The processor's accesses. They add no cycles: the interpreters count those.
  uInt8 peek(uInt16 address)
  {
    const PageAccess& page = pageOf(address);
    myBusValue = __builtin_expect(page.readBase != nullptr, 1)
                     ? page.readBase[address & myPageOffsetMask]
                     : page.device->peek(address);
    return myBusValue;
  }

  void poke(uInt16 address, uInt8 value)
  {
    const PageAccess& page = pageOf(address);
    if (page.writeBase)
      page.writeBase[address & myPageOffsetMask] = value;
    else
      page.device->poke(address, value);
    myBusValue = value;
  }

  // Side-effect-free access to the bytes that reads see, ROM included; this is how cheats work.
  // False for an address beyond the bus or on a page that a device answers.
  bool peekDirect(uInt16 address, uInt8& value) const;
  bool pokeDirect(uInt16 address, uInt8 value);

  // Lets every device rebase its cycle stamps, then returns the count to 0.
  void restartCycleCount();

  // Resets the devices, then the processor, which thus reads its vector from the start bank.
  void reset();

  void holdBusValue() { myBusValueHeld = true; }
  void releaseBusValue() { myBusValueHeld = false; }

  uInt32 cycleCount() const { return myCycleCount; }
  void addCycles(uInt32 n) { myCycleCount += n; }
  M6502* processor() const { return myProcessor.get(); }
  TIA* tiaDevice() const { return myTIADevice; }
  uInt8 busValue() const { return myBusValue; }
  void setBusValue(uInt8 value) { myBusValue = value; }
  PageFinder pageFinder() const
  {
    return {myPageTable.data(), myBusMask, myPageBits, myPageOffsetMask};
  }
  uInt16 pageBits() const { return myPageBits; }
  uInt16 pageOffsetMask() const { return myPageOffsetMask; }

  // The System's own record.
  bool save(Serializer& out);
  bool load(Deserializer& in);

  // A whole state file, headed by the cartridge image's digest. A failed store leaves the previous
  // file as it was, and a failed restore leaves the machine as it was.
  bool storeState(const std::string& md5, Serializer& out);
  bool restoreState(const std::string& md5, Deserializer& in);

private:
  const PageAccess& pageOf(uInt16 address) const { return pageFinder().pageOf(address); }

  uInt8* directByte(uInt16 address) const;
  void listMachineRecords(StateRecord& file);

  uInt16 myBusMask;
  uInt16 myPageBits;
  uInt16 myPageOffsetMask;
  uInt16 myNumberOfPages;
  std::vector<PageAccess> myPageTable;
  std::array<std::unique_ptr<Device>, 100> myDeviceList;
  uInt32 myNumberOfDevices = 0;
  std::unique_ptr<M6502> myProcessor;
  TIA* myTIADevice = nullptr;
  uInt32 myCycleCount = 0;
  NullDevice myUnmappedDevice;
  uInt8 myBusValue = 0;
  bool myBusValueHeld = false;
};

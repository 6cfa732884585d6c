#pragma once

#include <utility>

#include "emucore/M6502.hxx"
#include "emucore/System.hxx"

// An interpreter's way to the bus. Most accesses go to plain memory, which cannot tell the time:
// those are served and counted here, and the counts are passed on only when a device is reached.
class M6502Bus
{
public:
  explicit M6502Bus(M6502& processor)
      : myProcessor(processor), mySystem(*processor.mySystem), myPages(mySystem.pageFinder()),
        myAddressChangeCount(processor.myAddressChangeCount),
        myPreviousAddress(processor.myPreviousAddress)
  {
  }

  void addCycles(uInt32 processorCycles) { myNewCycles += processorCycles; }

  uInt8 read(uInt16 address)
  {
    noteAddress(address);
    const uInt8* const memory = myPages.pageOf(address).readBase;
    if (__builtin_expect(memory == nullptr, 0))
      return readDevice(myProcessor, address, takeCycles(), myAddressChangeCount);
    const uInt8 value = memory[myPages.offsetOf(address)];
    mySystem.setBusValue(value);
    return value;
  }

  void write(uInt16 address, uInt8 value)
  {
    noteAddress(address);
    uInt8* const memory = myPages.pageOf(address).writeBase;
    if (memory == nullptr)
      return writeDevice(myProcessor, address, takeCycles(), myAddressChangeCount, value);
    memory[myPages.offsetOf(address)] = value;
    mySystem.setBusValue(value);
  }

  // Must follow the last access.
  void handBack()
  {
    passOn(myProcessor, takeCycles(), myAddressChangeCount);
    myProcessor.myPreviousAddress = myPreviousAddress;
  }

private:
  void noteAddress(uInt16 address)
  {
    myAddressChangeCount += address != myPreviousAddress;
    myPreviousAddress = address;
  }

  uInt32 takeCycles() { return std::exchange(myNewCycles, 0); }

  static void passOn(M6502& processor, uInt32 newCycles, uInt32 addressChanges)
  {
    processor.mySystem->addCycles(newCycles * processor.myCycleMultiplier);
    processor.myAddressChangeCount = addressChanges;
  }

  // Not inlined, to keep the interpreter small; static, so that this object's address stays
  // unknown.
  [[gnu::noinline]] static uInt8 readDevice(M6502& processor, uInt16 address, uInt32 newCycles,
                                            uInt32 addressChanges)
  {
    passOn(processor, newCycles, addressChanges);
    return processor.mySystem->peek(address);
  }

  [[gnu::noinline]] static void writeDevice(M6502& processor, uInt16 address, uInt32 newCycles,
                                            uInt32 addressChanges, uInt8 value)
  {
    passOn(processor, newCycles, addressChanges);
    processor.mySystem->poke(address, value);
  }

  M6502& myProcessor;
  System& mySystem;
  const System::PageFinder myPages;
  uInt32 myNewCycles = 0;
  uInt32 myAddressChangeCount;
  uInt16 myPreviousAddress;
};

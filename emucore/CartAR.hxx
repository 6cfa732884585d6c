#pragma once

#include <array>
#include <vector>

#include "emucore/Cart.hxx"

class M6502;

// The Supercharger: three 2 KB banks of RAM and a loader ROM. Its games came on tape, in one or
// more loads, and the image is the sequence of these.
//
// With no write line on the cartridge port, a program stores a value v by touching 0xF000 + v,
// which latches it, and then the target, exactly five address changes later. Touching 0xFFF8 makes
// the latched value the configuration instead.
class CartridgeAR : public Cartridge
{
public:
  CartridgeAR(const uInt8* image, uInt32 size);

  const char* name() const override { return "CartridgeAR"; }
  void reset() override;
  void rebaseCycles() override;
  void install(System& system) override;
  uInt8 peek(uInt16 address) override;
  void poke(uInt16 address, uInt8) override { touch(address); }

  // The "bank" is a configuration byte.
  void selectBank(uInt16 bank) override;
  int bankInUse() override { return myConfiguration; }
  int numberOfBanks() override { return 32; }
  uInt8* imageData(int& size) override { return exposed(myLoadData, size); }

  // Bit 0: power off; bit 1: writes enabled; bits 2-4: which banks the window shows.
  void applyConfiguration(uInt8 configuration);

  // Copies the load with that number into RAM, and tells the loader program how to start it.
  void loadIntoRam(uInt8 number);

protected:
  void listState(StateRecord& record) override;

private:
  static const std::array<uInt8, 289> loaderProgram;

  void touch(uInt16 address);
  uInt32 memoryOffset(uInt16 address) const;
  const uInt8* findLoad(uInt8 number) const;
  void copyPages(const uInt8* load);

  M6502* myProcessor = nullptr;
  std::array<uInt32, 2> myWindowOffset = {}; // into myBankMemory, for each half of the window
  std::array<uInt8, 8192> myBankMemory;      // the three RAM banks, then the ROM
  std::array<uInt8, 256> myLoadHeader = {};
  const uInt32 myLoadCount;
  std::vector<uInt8> myLoadData;
  bool myWritesEnabled = false;
  bool myPowerOn = true;
  uInt32 myPowerOnCycle = 0;
  uInt8 myLatchedValue = 0;
  uInt32 myLatchCount = 0;
  bool myLatchArmed = false;
  uInt16 myConfiguration = 0;
};

#pragma once

#include <array>

#include "emucore/Cart.hxx"

// 2 KB of ROM at 0x1800, and 1 KB of RAM, read at 0x1000-0x13FF and written at 0x1400-0x17FF.
class CartridgeCV : public Cartridge
{
public:
  // A 4 KB image holds the RAM's contents first and the ROM in its second half.
  CartridgeCV(const uInt8* image, uInt32 size);

  const char* name() const override { return "CartridgeCV"; }
  void reset() override {}
  void install(System& system) override;
  uInt8 peek(uInt16 address) override { return myRomImage[address & 0x07FF]; }
  void poke(uInt16, uInt8) override {}
  uInt8* getRAM(int& size) override { return exposed(myCartRam, size); }
  bool patch(uInt16 address, uInt8 value) override;
  uInt8* imageData(int& size) override { return exposed(myRomImage, size); }

protected:
  void listState(StateRecord& record) override;

private:
  std::array<uInt8, 2048> myRomImage = {};
  std::array<uInt8, 1024> myCartRam;
};

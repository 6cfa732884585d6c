#pragma once

#include <vector>

#include "emucore/Cart.hxx"

// 8 KB: two banks and no hot spots. The bank follows bit 13 of each address, so code that runs at
// 0xF000 sees the first and code at 0xD000 the second.
class CartridgeFE : public Cartridge
{
public:
  explicit CartridgeFE(const uInt8* image) : myRomImage(image, image + 8192) {}

  const char* name() const override { return "CartridgeFE"; }
  void reset() override {}
  void install(System& system) override;
  uInt8 peek(uInt16 address) override { return romByte(address); }
  void poke(uInt16, uInt8) override {}
  bool patch(uInt16 address, uInt8 value) override;
  uInt8* imageData(int& size) override { return exposed(myRomImage, size); }

private:
  uInt8& romByte(uInt16 address)
  {
    return myRomImage[((address & 0x2000) ? 0 : 4096) + (address & 0x0FFF)];
  }

  std::vector<uInt8> myRomImage;
};

#pragma once

#include <vector>

#include "emucore/Cart.hxx"

// The schemes that are nothing but a ROM, repeated as often as it fits into the window.
class CartridgeUnbanked : public Cartridge
{
public:
  void reset() override {}
  void install(System& system) override;
  uInt8 peek(uInt16 address) override { return romByte(address); }
  void poke(uInt16, uInt8) override {}
  bool patch(uInt16 address, uInt8 value) override;
  uInt8* imageData(int& size) override { return exposed(myRomImage, size); }

protected:
  CartridgeUnbanked(const uInt8* image, uInt32 romSize) : myRomImage(image, image + romSize) {}

private:
  uInt8& romByte(uInt16 address) { return myRomImage[address % myRomImage.size()]; }

  std::vector<uInt8> myRomImage;
};

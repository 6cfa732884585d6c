#pragma once

#include <array>
#include <vector>

#include "emucore/Cart.hxx"

// 8 KB as eight slices of 1 KB. Each of the window's first three 1 KB segments has eight hot spots,
// from 0x1FE0 on, that select its slice; the fourth always shows the last slice.
class CartridgeE0 : public Cartridge
{
public:
  explicit CartridgeE0(const uInt8* image) : myRomImage(image, image + 8192) {}

  const char* name() const override { return "CartridgeE0"; }
  void reset() override;
  void install(System& system) override;
  uInt8 peek(uInt16 address) override;
  void poke(uInt16 address, uInt8) override { touch(address); }
  bool patch(uInt16 address, uInt8 value) override;
  uInt8* imageData(int& size) override { return exposed(myRomImage, size); }

protected:
  void listState(StateRecord& record) override;

private:
  void touch(uInt16 address);
  void mapSegment(int segment, uInt16 slice);
  uInt8& romByte(uInt16 address);

  std::array<uInt16, 4> mySegmentSlice = {4, 5, 6, 7};
  std::vector<uInt8> myRomImage;
};

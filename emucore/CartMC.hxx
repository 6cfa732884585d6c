#pragma once

#include <array>
#include <vector>

#include "emucore/Cart.hxx"

// Up to 128 KB of ROM in blocks of 1 KB, and 32 KB of RAM in blocks of 512 bytes. The registers at
// 0x3C-0x3F say which block each 1 KB segment of the window shows: with bit 7 set a ROM block,
// otherwise a RAM block, written in the segment's lower half and read in its upper half.
//
// The scheme keeps 0x00-0x3F to itself; its games reach the TIA through the mirror at 0x40.
class CartridgeMC : public Cartridge
{
public:
  static constexpr uInt32 romSize = 128 * 1024;

  // A smaller image lies at the end of the ROM, where the reset vector is.
  CartridgeMC(const uInt8* image, uInt32 size);

  const char* name() const override { return "CartridgeMC"; }
  void reset() override {}
  void install(System& system) override;
  uInt8 peek(uInt16 address) override;
  void poke(uInt16 address, uInt8 value) override;
  uInt8* getRAM(int& size) override { return exposed(myCartRam, size); }
  uInt8* imageData(int& size) override { return exposed(myRomImage, size); }

protected:
  void listState(StateRecord& record) override;

private:
  void updateLock(uInt16 busAddress);
  uInt8 blockAt(uInt16 address) const;
  uInt8& ramByte(uInt8 block, uInt16 address);

  std::array<uInt8, 4> myBlock = {};
  bool mySegment3Locked = false;
  std::vector<uInt8> myCartRam;
  std::vector<uInt8> myRomImage;
};

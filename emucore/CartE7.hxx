#pragma once

#include <array>
#include <vector>

#include "emucore/Cart.hxx"

// 16 KB as eight banks of 2 KB, and 2 KB of RAM.
//
//   0x1000-0x17FF  the bank selected at 0x1FE0-0x1FE7. In place of bank 7 comes the first 1 KB of
//                  RAM, written at 0x1000 and read at 0x1400.
//   0x1800-0x19FF  the 256-byte block of the second 1 KB selected at 0x1FE8-0x1FEB, written at
//                  0x1800 and read at 0x1900
//   0x1A00-0x1FFF  the end of bank 7
class CartridgeE7 : public Cartridge
{
public:
  explicit CartridgeE7(const uInt8* image);

  const char* name() const override { return "CartridgeE7"; }
  void reset() override;
  void install(System& system) override;
  uInt8 peek(uInt16 address) override;
  void poke(uInt16 address, uInt8) override { touch(address); }
  uInt8* getRAM(int& size) override { return exposed(myCartRam, size); }
  void selectBank(uInt16 bank) override;
  int bankInUse() override { return myWindowBank[0]; }
  int numberOfBanks() override { return 8; }
  bool patch(uInt16 address, uInt8 value) override;
  uInt8* imageData(int& size) override { return exposed(myRomImage, size); }

protected:
  void listState(StateRecord& record) override;

private:
  void touch(uInt16 address);
  void mapBank(uInt16 bank);
  void mapRamBlock(uInt16 block);
  uInt8& romByte(uInt16 address);

  std::array<uInt16, 2> myWindowBank = {0, 7};
  uInt16 myRamBlock = 0;
  std::vector<uInt8> myRomImage;
  std::array<uInt8, 2048> myCartRam;
};

#pragma once

#include <array>

#include "emucore/Cart3F.hxx"

// The scheme 3F with 32 banks of 1 KB of RAM. Only a write to 0x3F selects a ROM bank; one to 0x3E
// shows a RAM bank instead, read at 0x1000-0x13FF and written at 0x1400-0x17FF. RAM bank k has the
// bank number 256 + k.
class Cartridge3E : public Cartridge3F
{
public:
  Cartridge3E(const uInt8* image, uInt32 size);

  const char* name() const override { return "Cartridge3E"; }

protected:
  void noteWrite(uInt16 offset, uInt8 value) override;
  void mapBank(uInt16 bank) override;
  uInt8& windowByte(uInt16 address) override;
  void listState(StateRecord& record) override;

private:
  static constexpr int firstRamBank = 256;
  static constexpr int ramBanks = 32;

  std::array<uInt8, ramBanks * 1024> myCartRam;
};

#pragma once

#include <vector>

#include "emucore/Cart.hxx"

// The schemes that show one whole 4 KB bank at a time. Reading or writing one of a row of hot spots
// at the top of the window selects the bank.
//
// Some have RAM at the bottom of the window. The cartridge port has no read/write line, so the RAM
// appears twice: first the addresses that write it, then those that read it.
class CartridgeBanked : public Cartridge
{
public:
  struct Banking
  {
    uInt16 banks;
    uInt16 firstHotSpot; // from its page on, reads of the window come to the device
    uInt16 startBank;
  };

  void reset() override { selectBank(myBanking.startBank); }
  void install(System& system) override;
  uInt8 peek(uInt16 address) override;
  void poke(uInt16 address, uInt8) override { touch(address); }
  uInt8* getRAM(int& size) override { return exposed(myCartRam, size); }

  // A number beyond the last bank wraps.
  void selectBank(uInt16 bank) override;
  int bankInUse() override { return mySelectedBank; }
  int numberOfBanks() override { return myBanking.banks; }
  bool patch(uInt16 address, uInt8 value) override;
  uInt8* imageData(int& size) override { return exposed(myRomImage, size); }

protected:
  CartridgeBanked(const uInt8* image, const Banking& banking, uInt16 ramSize = 0);

  // Switches banks if the address is a hot spot.
  virtual void touch(uInt16 address);

  void listState(StateRecord& record) override;

private:
  uInt8& romByte(uInt16 address) { return myRomImage[mySelectedBank * 4096 + (address & 0x0FFF)]; }
  void mapSelectedBank();

  const Banking myBanking;
  std::vector<uInt8> myRomImage;
  std::vector<uInt8> myCartRam;
  uInt16 mySelectedBank;
};

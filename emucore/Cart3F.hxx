#pragma once

#include <vector>

#include "emucore/Cart.hxx"

// Any number of 2 KB banks. Writing a bank's number to 0x00-0x3F shows it in the lower half of the
// window; the upper half always shows the last bank. Those addresses are the TIA's, so the scheme
// takes over their page and passes every access on.
class Cartridge3F : public Cartridge
{
public:
  Cartridge3F(const uInt8* image, uInt32 size);

  const char* name() const override { return "Cartridge3F"; }
  void reset() override { selectBank(0); }
  void install(System& system) override;
  uInt8 peek(uInt16 address) override;
  void poke(uInt16 address, uInt8 value) override;

  // A number beyond the last bank wraps.
  void selectBank(uInt16 bank) override;
  int bankInUse() override { return mySelectedBank; }
  int numberOfBanks() override { return myRomSize / bankSize; }
  bool patch(uInt16 address, uInt8 value) override;
  uInt8* imageData(int& size) override;

protected:
  static constexpr uInt32 bankSize = 2048;

  // Switches banks if a write to that offset, the address's low 12 bits, does.
  virtual void noteWrite(uInt16 offset, uInt8 value);

  virtual void mapBank(uInt16 bank);
  virtual uInt8& windowByte(uInt16 address);
  void listState(StateRecord& record) override;

  // Counts a last bank that the image only partly fills.
  int storedBanks() const { return myRomImage.size() / bankSize; }

  uInt16 mySelectedBank = 0;

private:
  std::vector<uInt8> myRomImage; // filled up with zeros to whole banks, at least one
  const uInt32 myRomSize;
};

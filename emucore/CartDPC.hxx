#pragma once

#include <array>

#include "emucore/Cart.hxx"

// Two 4 KB program banks, selected at 0x1FF8 and 0x1FF9, and a display coprocessor with its
// registers at 0x1000-0x107F. Its eight fetchers count down through 2 KB of display data that the
// processor cannot address; the last three can instead run from an oscillator, as the square waves
// of three-voice music. It also has a random number generator.
class CartridgeDPC : public Cartridge
{
public:
  CartridgeDPC(const uInt8* image, uInt32 size);

  const char* name() const override { return "CartridgeDPC"; }
  void reset() override;
  void rebaseCycles() override;
  void install(System& system) override;
  uInt8 peek(uInt16 address) override;
  void poke(uInt16 address, uInt8 value) override;
  void selectBank(uInt16 bank) override;
  int bankInUse() override { return mySelectedBank; }
  int numberOfBanks() override { return 2; }
  bool patch(uInt16 address, uInt8 value) override;
  uInt8* imageData(int& size) override;

protected:
  void listState(StateRecord& record) override;

private:
  uInt8& programByte(uInt16 address);
  void mapSelectedBank();
  void touchHotSpot(uInt16 offset);

  uInt8 readRegister(uInt16 offset);
  uInt8 registerValue(uInt16 offset);
  void writeRegister(uInt16 offset, uInt8 value);
  void updateFlag(int fetcher);
  uInt8 stepRandom();

  bool playsMusic(int fetcher) const;
  uInt8 readMusicAmplitude();
  uInt32 takeOscillatorClocks();
  void clockMusicFetcher(int fetcher, uInt32 clocks);

  uInt16 mySelectedBank = 1;
  std::array<uInt8, 8192> myProgramImage;
  std::array<uInt8, 2048> myDisplayImage;
  std::array<uInt8, 10495> myImageCopy = {}; // some dumps have 255 bytes more than the two above
  std::array<uInt8, 8> myFetcherTop = {};
  std::array<uInt8, 8> myFetcherBottom = {};
  std::array<uInt16, 8> myFetcherCounter = {}; // 11 bits
  std::array<uInt8, 8> myFetcherFlag = {};     // 0xFF from the top down to the bottom, else 0
  std::array<bool, 3> myMusicMode = {};
  uInt8 myRandomValue = 1;
  uInt32 myCycleStamp = 0; // up to which the oscillator has been run

  // The oscillator clock that was begun by then, in hundred-millionths. An integer, because music
  // is read on every line and the handheld does its floating point in software.
  uInt32 myClockRemainder = 0;
};

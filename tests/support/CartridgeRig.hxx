#pragma once

#include <gtest/gtest.h>

#include <random>

#include "emucore/Cart.hxx"
#include "harness/StandInMachine.hxx"

// No stretch of it is like any other, so what a window shows tells where it points.
inline Image noiseImage(std::size_t size)
{
  std::mt19937 random(1);
  Image image(size);
  std::generate(image.begin(), image.end(), std::ref(random));
  return image;
}

// A console with a cartridge of the given type, which the test reaches through the bus.
struct CartridgeRig : StandInMachine
{
  CartridgeRig(const std::string& type, const Image& bytes, uInt32 seed = 1)
      : StandInMachine(bytes, {{"type", type}}, seed), image(bytes)
  {
  }

  CartridgeRig(const std::string& type, std::size_t size) : CartridgeRig(type, noiseImage(size)) {}

  Cartridge& cart() { return dynamic_cast<Cartridge&>(*bus().getPageAccess(0x1800 >> 6).device); }
  uInt8 read(uInt16 address) { return bus().peek(address); }
  void write(uInt16 address, uInt8 value = 0) { bus().poke(address, value); }

  // Whether the addresses from `first` up to `end` read as the image does from `offset` on.
  testing::AssertionResult shows(uInt32 first, uInt32 end, uInt32 offset)
  {
    for (uInt32 address = first; address < end; ++address, ++offset) {
      if (read(address) != (offset < image.size() ? image[offset] : 0))
        return testing::AssertionFailure() << "not at address " << std::hex << address;
    }
    return testing::AssertionSuccess();
  }

  // Writes a pattern that depends on `mark` through a RAM's write port.
  void fillRam(uInt16 writePort, int size, int mark)
  {
    for (int i = 0; i < size; ++i)
      write(writePort + i, patternByte(i, mark));
  }

  testing::AssertionResult holdsRam(uInt16 readPort, int size, int mark)
  {
    for (int i = 0; i < size; ++i) {
      if (read(readPort + i) != patternByte(i, mark))
        return testing::AssertionFailure() << "not at address " << std::hex << readPort + i;
    }
    return testing::AssertionSuccess();
  }

  const Image image;

private:
  static uInt8 patternByte(int i, int mark) { return i + i / 256 * 67 + mark; }
};

#include "emucore/NullDevice.hxx"

#include <iostream>
#include <sstream>

namespace {

// Formats on a stream of its own, so that the error stream keeps its number format.
std::string hexadecimal(uInt16 address)
{
  std::ostringstream text;
  text << std::hex << address;
  return text.str();
}

} // namespace

uInt8 NullDevice::peek(uInt16 address)
{
  std::cerr << "NullDevice: peek(" << hexadecimal(address) << ")\n";
  return 0;
}

void NullDevice::poke(uInt16 address, uInt8 value)
{
  std::cerr << "NullDevice: poke(" << hexadecimal(address) << "," << value << ")\n";
}

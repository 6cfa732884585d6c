/*
 * Holds what the bank-switching schemes share. typeFor() trusts the properties unless they ask for
 * detection, and guessType() then goes by size, repeated contents and counted store instructions.
 * save() and load() run the same listState(), so both keep one order of fields. The mapping
 * helpers need mySystem, which a scheme's install() must set first.
 */
#include "emucore/Cart.hxx"

#include <algorithm>
#include <iostream>

#include "emucore/Props.hxx"
#include "emucore/StateRecord.hxx"
#include "emucore/System.hxx"

namespace {

// Many dumps repeat a small cartridge to fill a larger size.
bool isReally(uInt32 cartridgeSize, const uInt8* image, uInt32 size)
{
  if (size == cartridgeSize)
    return true;
  // The size test comes first, to keep the comparison inside the image.
  return size >= 2 * cartridgeSize &&
         std::equal(image, image + cartridgeSize, image + cartridgeSize);
}

// Cartridge RAM hides the first 256 bytes of each bank, so dumps hold filler there.
bool startsWithFiller(const uInt8* image, uInt32 size)
{
  return size >= 256 && std::count(image, image + 256, image[0]) == 256;
}

constexpr uInt8 storeZeroPage = 0x85; // the opcode of STA $nn

} // namespace

std::string Cartridge::typeFor(const uInt8* image, uInt32 size, const Properties& properties)
{
  const std::string& type = properties.get(CartridgeType);
  return type == "AUTO-DETECT" ? guessType(image, size) : type;
}

std::string Cartridge::guessType(const uInt8* image, uInt32 size)
{
  // A 3E game also writes to 0x3F, so 3E is looked for only once those stores are found.
  const auto unlessSwitchedByStores = [&](const char* type) {
    if (!hasStoresTo3F(image, size))
      return type;
    return hasStoresTo3E(image, size) ? "3E" : "3F";
  };

  if (size % 8448 == 0)
    return "AR";
  // Smaller sizes are tried first: a 4 KB image with two equal halves would also pass as 4K, but
  // is 2K.
  if (isReally(2048, image, size))
    return "2K";
  if (isReally(4096, image, size))
    return "4K";
  if (isReally(8192, image, size))
    return unlessSwitchedByStores("F8");

  switch (size) {
  case 10240:
  case 10495: return "DPC";
  case 12288: return "FASC";
  case 32768: return startsWithFiller(image, size) ? "F4SC" : unlessSwitchedByStores("F4");
  case 65536: return unlessSwitchedByStores("MB");
  case 131072: return unlessSwitchedByStores("MC");
  // Any size not listed ends here, 16 KB included.
  default: return startsWithFiller(image, size) ? "F6SC" : unlessSwitchedByStores("F6");
  }
}

int Cartridge::countBytePairs(const uInt8* image, uInt32 size, uInt8 first, uInt8 second)
{
  int count = 0;
  for (uInt32 i = 1; i < size; ++i)
    count += image[i - 1] == first && image[i] == second;
  return count;
}

bool Cartridge::hasStoresTo3F(const uInt8* image, uInt32 size)
{
  // Takes at least three, because data can hold the same two bytes by chance.
  return countBytePairs(image, size, storeZeroPage, 0x3F) > 2;
}

bool Cartridge::hasStoresTo3E(const uInt8* image, uInt32 size)
{
  return countBytePairs(image, size, storeZeroPage, 0x3E) > 2;
}

bool Cartridge::dumpImage(std::ostream& out)
{
  int size = 0;
  const uInt8* image = imageData(size);
  if (!image || size <= 0) {
    std::cerr << "save not supported\n";
    return false;
  }
  return out.write(reinterpret_cast<const char*>(image), size).good();
}

bool Cartridge::save(Serializer& out)
{
  return StateRecord::save(out, name(), [this](StateRecord& record) { listState(record); });
}

bool Cartridge::load(Deserializer& in)
{
  return StateRecord::load(in, name(), [this](StateRecord& record) { listState(record); });
}

uInt16 Cartridge::pageStart(uInt16 address) const
{
  // With 64-byte pages the mask is 0x3F, and 0x1234 gives 0x1200.
  return address & ~mySystem->pageOffsetMask();
}

void Cartridge::mapPages(uInt16 first, uInt16 end, uInt8* readBytes, uInt8* writeBytes)
{
  System& system = *mySystem;
  const int pageBits = system.pageBits();
  // Both ends should lie on page boundaries. With 64-byte pages, 0x1000 to 0x1800 fills 32 entries
  // from page 0x40 on.
  for (int offset = 0; offset < end - first; offset += 1 << pageBits) {
    system.setPageAccess((first + offset) >> pageBits,
                         {readBytes ? readBytes + offset : nullptr,
                          writeBytes ? writeBytes + offset : nullptr, this});
  }
}

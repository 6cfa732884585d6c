// Cartridge::create, the one place that knows every scheme.

#include <algorithm>
#include <iostream>
#include <vector>

#include "emucore/Cart2K.hxx"
#include "emucore/Cart3E.hxx"
#include "emucore/Cart3F.hxx"
#include "emucore/Cart4K.hxx"
#include "emucore/CartAR.hxx"
#include "emucore/CartCV.hxx"
#include "emucore/CartDPC.hxx"
#include "emucore/CartE0.hxx"
#include "emucore/CartE7.hxx"
#include "emucore/CartF4.hxx"
#include "emucore/CartF4SC.hxx"
#include "emucore/CartF6.hxx"
#include "emucore/CartF6SC.hxx"
#include "emucore/CartF8.hxx"
#include "emucore/CartF8SC.hxx"
#include "emucore/CartFASC.hxx"
#include "emucore/CartFE.hxx"
#include "emucore/CartMB.hxx"
#include "emucore/CartMC.hxx"
#include "emucore/CartUA.hxx"

namespace {

// The most that any scheme reads of an image without regard to its size.
constexpr uInt32 largestFixedSize = 65536;

// Gives constructors of two shapes one function signature, so that the table below can hold a
// plain pointer for each scheme.
template <typename Scheme>
std::unique_ptr<Cartridge> build(const uInt8* image, uInt32 size)
{
  // A scheme whose constructor accepts a size gets it. For the others it is dropped, and they read
  // a fixed amount from the image.
  if constexpr (std::is_constructible_v<Scheme, const uInt8*, uInt32>)
    return std::make_unique<Scheme>(image, size);
  else
    return std::make_unique<Scheme>(image);
}

const struct
{
  const char* type;
  std::unique_ptr<Cartridge> (*build)(const uInt8* image, uInt32 size);
  // The default refuses no image. MC sets 131072, because its constructor copies the image to lie
  // against the end of a ROM of that size.
  uInt32 maxSize = 0xFFFFFFFF;
} schemes[] = {
    {"2K", build<Cartridge2K>},
    {"3E", build<Cartridge3E>},
    {"3F", build<Cartridge3F>},
    {"4K", build<Cartridge4K>},
    {"AR", build<CartridgeAR>},
    {"CV", build<CartridgeCV>},
    {"DPC", build<CartridgeDPC>},
    {"E0", build<CartridgeE0>},
    {"E7", build<CartridgeE7>},
    {"F4", build<CartridgeF4>},
    {"F4SC", build<CartridgeF4SC>},
    {"F6", build<CartridgeF6>},
    {"F6SC", build<CartridgeF6SC>},
    {"F8", build<CartridgeF8>},
    {"F8SC", build<CartridgeF8SC>},
    {"FASC", build<CartridgeFASC>},
    {"FE", build<CartridgeFE>},
    {"MB", build<CartridgeMB>},
    {"MC", build<CartridgeMC>, CartridgeMC::romSize},
    {"UA", build<CartridgeUA>},
};

} // namespace

// Returns null, after a message, for an unknown type or an image above the scheme's limit; the
// Console then stays unassembled.
std::unique_ptr<Cartridge> Cartridge::create(const uInt8* image, uInt32 size,
                                             const Properties& properties)
{
  const std::string type = typeFor(image, size, properties);
  const auto scheme = std::find_if(std::begin(schemes), std::end(schemes),
                                   [&](const auto& known) { return type == known.type; });
  if (scheme == std::end(schemes)) {
    std::cerr << "ERROR: Invalid cartridge type " << type << " ...\n";
    return nullptr;
  }
  if (size > scheme->maxSize) {
    std::cerr << "ERROR: Image too large for cartridge type " << type << " ...\n";
    return nullptr;
  }

  // Zeros follow a short image, so a scheme that reads a fixed amount stays inside the buffer: FE
  // copies 8192 bytes, and from a 4096-byte image its second half is zeros. The buffer dies on
  // return, so a constructor must copy what it keeps.
  std::vector<uInt8> padded(std::max(size, largestFixedSize));
  std::copy_n(image, size, padded.begin());
  // Passes the image's own size, not the padded one, so that MC aligns the real bytes with the end
  // of its ROM.
  return scheme->build(padded.data(), size);
}

#pragma once

#include "emucore/CartBanked.hxx"

// 12 KB: three banks, selected at 0x1FF8-0x1FFA, and 256 bytes of RAM, written at 0x1000-0x10FF and
// read at 0x1100-0x11FF.
class CartridgeFASC : public CartridgeBanked
{
public:
  explicit CartridgeFASC(const uInt8* image) : CartridgeBanked(image, {3, 0x1FF8, 2}, 256) {}

  const char* name() const override { return "CartridgeFASC"; }
  void install(System& system) override;
};

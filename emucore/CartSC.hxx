#pragma once

#include "emucore/CartBanked.hxx"

// The banked schemes with 128 bytes of RAM, written at 0x1000-0x107F and read at 0x1080-0x10FF.
class CartridgeSC : public CartridgeBanked
{
public:
  void install(System& system) override;

protected:
  CartridgeSC(const uInt8* image, const Banking& banking) : CartridgeBanked(image, banking, 128) {}
};

#pragma once

#include "emucore/CartBanked.hxx"

// 8 KB: two banks, selected at 0x1FF8 and 0x1FF9.
class CartridgeF8 : public CartridgeBanked
{
public:
  explicit CartridgeF8(const uInt8* image) : CartridgeBanked(image, banking) {}

  const char* name() const override { return "CartridgeF8"; }

  static constexpr Banking banking = {2, 0x1FF8, 1};
};

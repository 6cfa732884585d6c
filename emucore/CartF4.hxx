/*
 * Only supplies CartridgeBanked with its numbers, which CartridgeF4SC shares; start bank 7 is the
 * last.
 */
#pragma once

#include "emucore/CartBanked.hxx"

// 32 KB: eight banks, selected at 0x1FF4-0x1FFB.
class CartridgeF4 : public CartridgeBanked
{
public:
  explicit CartridgeF4(const uInt8* image) : CartridgeBanked(image, banking) {}

  const char* name() const override { return "CartridgeF4"; }

  static constexpr Banking banking = {8, 0x1FF4, 7};
};

/*
 * Only supplies CartridgeBanked with its numbers; a reset selects bank 0, the first of the four.
 */
#pragma once

#include "emucore/CartBanked.hxx"

// 16 KB: four banks, selected at 0x1FF6-0x1FF9.
class CartridgeF6 : public CartridgeBanked
{
public:
  explicit CartridgeF6(const uInt8* image) : CartridgeBanked(image, banking) {}

  const char* name() const override { return "CartridgeF6"; }

  static constexpr Banking banking = {4, 0x1FF6, 0};
};

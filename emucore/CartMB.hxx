#pragma once

#include "emucore/CartBanked.hxx"

// 64 KB: sixteen banks and a single hot spot, 0x1FF0, each access of which steps to the next bank.
class CartridgeMB : public CartridgeBanked
{
public:
  explicit CartridgeMB(const uInt8* image) : CartridgeBanked(image, {16, 0x1FF0, 1}) {}

  const char* name() const override { return "CartridgeMB"; }

protected:
  void touch(uInt16 address) override;
};

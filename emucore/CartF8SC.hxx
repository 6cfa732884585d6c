#pragma once

#include "emucore/CartF8.hxx"
#include "emucore/CartSC.hxx"

// The scheme F8 with 128 bytes of RAM.
class CartridgeF8SC : public CartridgeSC
{
public:
  explicit CartridgeF8SC(const uInt8* image) : CartridgeSC(image, CartridgeF8::banking) {}

  const char* name() const override { return "CartridgeF8SC"; }
};

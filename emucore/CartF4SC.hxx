#pragma once

#include "emucore/CartF4.hxx"
#include "emucore/CartSC.hxx"

// The scheme F4 with 128 bytes of RAM.
class CartridgeF4SC : public CartridgeSC
{
public:
  explicit CartridgeF4SC(const uInt8* image) : CartridgeSC(image, CartridgeF4::banking) {}

  const char* name() const override { return "CartridgeF4SC"; }
};

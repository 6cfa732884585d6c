#pragma once

#include "emucore/CartF6.hxx"
#include "emucore/CartSC.hxx"

// The scheme F6 with 128 bytes of RAM.
class CartridgeF6SC : public CartridgeSC
{
public:
  explicit CartridgeF6SC(const uInt8* image) : CartridgeSC(image, CartridgeF6::banking) {}

  const char* name() const override { return "CartridgeF6SC"; }
};

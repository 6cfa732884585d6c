#pragma once

#include "emucore/CartUnbanked.hxx"

// 2 KB of ROM, which the window shows twice.
class Cartridge2K : public CartridgeUnbanked
{
public:
  explicit Cartridge2K(const uInt8* image) : CartridgeUnbanked(image, 2048) {}

  const char* name() const override { return "Cartridge2K"; }
};

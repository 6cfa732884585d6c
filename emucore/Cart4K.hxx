#pragma once

#include "emucore/CartUnbanked.hxx"

// 4 KB of ROM, which just fills the window.
class Cartridge4K : public CartridgeUnbanked
{
public:
  explicit Cartridge4K(const uInt8* image) : CartridgeUnbanked(image, 4096) {}

  const char* name() const override { return "Cartridge4K"; }
};

#pragma once

#include "emucore/CartBanked.hxx"
#include "emucore/System.hxx"

// 8 KB: two banks, selected at 0x0220 and 0x0240. These lie in mirrors of the TIA, so the scheme
// takes over their pages and passes every access on.
class CartridgeUA : public CartridgeBanked
{
public:
  explicit CartridgeUA(const uInt8* image) : CartridgeBanked(image, {2, noneInWindow, 0}) {}

  const char* name() const override { return "CartridgeUA"; }
  void install(System& system) override;
  uInt8 peek(uInt16 address) override;
  void poke(uInt16 address, uInt8 value) override;

protected:
  void touch(uInt16 address) override;

private:
  static constexpr uInt16 noneInWindow = 0x2000;

  System::PageAccess mySavedAccess = {};
};

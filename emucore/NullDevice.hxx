#pragma once

#include "emucore/Device.hxx"

// Answers the pages that no device installed, reporting each access on the error stream.
class NullDevice : public Device
{
public:
  const char* name() const override { return "NULL"; }
  void reset() override {}
  void install(System& system) override { mySystem = &system; }
  bool save(Serializer&) override { return true; }
  bool load(Deserializer&) override { return true; }
  uInt8 peek(uInt16 address) override;
  void poke(uInt16 address, uInt8 value) override;
};

#pragma once

#include "common/NonCopyable.hxx"
#include "common/Types.hxx"

class Deserializer;
class Serializer;
class System;

// Anything that plugs into the bus: a chip or a cartridge. The System it is attached to owns it.
class Device : private NonCopyable
{
public:
  virtual ~Device() = default;

  // The fixed name that heads the device's state record.
  virtual const char* name() const = 0;

  // Enters the power-on state.
  virtual void reset() = 0;

  // Called just before the System's cycle count returns to 0, so that cycle stamps can follow.
  virtual void rebaseCycles() {}

  // Remembers the System and maps the device's pages.
  virtual void install(System& system) = 0;

  // Write these two with StateRecord, which keeps a refused state from changing anything.
  virtual bool save(Serializer& out) = 0;
  virtual bool load(Deserializer& in) = 0;

  // Accesses to pages without a direct pointer. The address is the processor's, all 16 bits.
  virtual uInt8 peek(uInt16 address) = 0;
  virtual void poke(uInt16 address, uInt8 value) = 0;

  virtual uInt8* getRAM(int& size)
  {
    size = 0;
    return nullptr;
  }

protected:
  System* mySystem = nullptr;
};

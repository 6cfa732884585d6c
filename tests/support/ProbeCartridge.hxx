#pragma once

#include "port/CoreBridge.hxx"

// The RAM through which roms/probe.asm is steered and watched.
namespace Probe {

enum Address : uInt16
{
  TopColour = 0x80,
  ColourStep,
  ExtraLines,
  Pitch,
  Volume,
  Lives,
  Frames
};

inline int read(Address address)
{
  uInt8 value;
  return core_peek(address, &value) ? value : -1;
}

} // namespace Probe

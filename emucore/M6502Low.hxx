#pragma once

#include "emucore/M6502.hxx"

// The fast interpreter: a device sees the cycle count as of the end of the instruction.
class M6502Low : public M6502
{
public:
  explicit M6502Low(uInt32 cycleMultiplier) : M6502(cycleMultiplier) {}

  const char* name() const override { return "M6502Low"; }
  bool execute(uInt32 instructions) override;
};

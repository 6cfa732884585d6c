#pragma once

#include "emucore/M6502Interpreter.hxx"

// The fast interpreter: a device sees the cycle count as of the end of the instruction.
class M6502Low : public M6502Interpreter<false>
{
public:
  explicit M6502Low(uInt32 cycleMultiplier) : M6502Interpreter(cycleMultiplier) {}

  const char* name() const override { return "M6502Low"; }
  bool execute(uInt32 instructions) override;
};

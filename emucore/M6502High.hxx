#pragma once

#include "emucore/M6502.hxx"

// The cycle-exact interpreter: a device sees the very cycle of each access, dummy ones included.
class M6502High : public M6502
{
public:
  explicit M6502High(uInt32 cycleMultiplier) : M6502(cycleMultiplier) {}

  const char* name() const override { return "M6502High"; }
  bool execute(uInt32 instructions) override;

protected:
  void listState(StateRecord& record) override;
};

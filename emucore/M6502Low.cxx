#include "emucore/M6502Low.hxx"

INLINE_ALL_CALLS bool M6502Low::execute(uInt32 instructions)
{
  return run(instructions);
}

#include "emucore/M6502Low.hxx"

// Flattened, so that no access costs a call however large the opcode switch grows.
[[gnu::flatten]] bool M6502Low::execute(uInt32 instructions)
{
  return run(instructions);
}

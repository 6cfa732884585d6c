/*
 * Runs instructions through the interpreter's run template, instantiated with false.
 */
#include "emucore/M6502Low.hxx"

#include "emucore/M6502Interpreter.hxx"

bool M6502Low::execute(uInt32 instructions)
{
  return run<false>(instructions);
}

/*
 * Runs the shared interpreter in its cycle-exact form and saves the address-change state along
 * with the registers.
 */
#include "emucore/M6502High.hxx"

#include "emucore/M6502Interpreter.hxx"
#include "emucore/StateRecord.hxx"

bool M6502High::execute(uInt32 instructions)
{
  return run<true>(instructions);
}

void M6502High::listState(StateRecord& record)
{
  M6502::listState(record);
  record.field(myAddressChangeCount);
  record.field(myPreviousAddress);
}

#include "emucore/M6502High.hxx"

#include "emucore/StateRecord.hxx"

// Flattened, so that no access costs a call however large the opcode switch grows.
[[gnu::flatten]] bool M6502High::execute(uInt32 instructions)
{
  return run(instructions);
}

void M6502High::listState(StateRecord& record)
{
  M6502::listState(record);
  record.field(myAddressChangeCount);
  record.field(myPreviousAddress);
}

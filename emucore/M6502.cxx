/*
 * Keeps the processor's registers and takes it through reset, interrupts and saved states. Reset
 * and interrupts use the bus, so install() must come first. One field list serves both save and
 * load.
 */
#include "emucore/M6502.hxx"

#include <ostream>

#include "emucore/StateRecord.hxx"
#include "emucore/System.hxx"

M6502::M6502(uInt32 cycleMultiplier) : myCycleMultiplier(cycleMultiplier)
{
  // Scaled once here, so that an instruction's cost can go to the System without a multiplication.
  for (int opcode = 0; opcode < 256; ++opcode)
    myOpcodeCycles[opcode] = cycleMultiplier * baseCycleTable[opcode];
}

void M6502::reset()
{
  A = X = Y = 0;
  SP = 0xFF;
  unpackStatus(0);
  myRunFlags = 0;
  jumpThrough(resetVector);
}

bool M6502::save(Serializer& out)
{
  return StateRecord::save(out, name(), [this](StateRecord& record) { listState(record); });
}

bool M6502::load(Deserializer& in)
{
  return StateRecord::load(in, name(), [this](StateRecord& record) { listState(record); });
}

uInt8 M6502::packStatus() const
{
  // Bit 5 has no flag behind it and is packed as 1: with just N and C set the result is 0xA1.
  return N << 7 | V << 6 | 0x20 | B << 4 | D << 3 | I << 2 | !nonZero << 1 | C;
}

void M6502::unpackStatus(uInt8 status)
{
  N = status & 0x80;
  V = status & 0x40;
  B = status & 0x10;
  D = status & 0x08;
  I = status & 0x04;
  nonZero = !(status & 0x02);
  C = status & 0x01;
}

void M6502::listState(StateRecord& record)
{
  // The order of the fields is the layout of a saved state, so a changed order would misread older
  // ones.
  for (uInt8* reg : {&A, &X, &Y, &SP, &IR})
    record.field(*reg);
  record.field(PC);
  for (bool* flag : {&N, &V, &B, &D, &I, &nonZero, &C})
    record.field(*flag);
  record.field(myRunFlags);
}

void M6502::handleInterrupt()
{
  if ((myRunFlags & IrqPending) && !I) {
    enterInterrupt(irqVector);
    I = true;
  } else if (myRunFlags & NmiPending) {
    enterInterrupt(nmiVector);
  }
  myRunFlags &= ~(IrqPending | NmiPending);
}

void M6502::enterInterrupt(uInt16 vector)
{
  mySystem->addCycles(7 * myCycleMultiplier);
  // The high byte goes first and the status last, because RTI pulls them in the opposite order.
  mySystem->poke(stackPage + SP--, PC >> 8);
  mySystem->poke(stackPage + SP--, PC & 0xFF);
  // A clear bit 4 lets a handler tell this entry from BRK, which pushes it set.
  mySystem->poke(stackPage + SP--, packStatus() & ~0x10);
  D = false;
  jumpThrough(vector);
}

void M6502::jumpThrough(uInt16 vector)
{
  // The operands of | have no fixed order, so the low byte is read in a statement of its own.
  const uInt8 low = mySystem->peek(vector);
  PC = low | mySystem->peek(vector + 1) << 8;
}

std::ostream& operator<<(std::ostream& out, M6502::AddressingMode mode)
{
  switch (mode) {
  case M6502::Absolute: return out << "$nnnn  ";
  case M6502::AbsoluteX: return out << "$nnnn,X";
  case M6502::AbsoluteY: return out << "$nnnn,Y";
  case M6502::Immediate: return out << "#$nn   ";
  case M6502::Implied: return out << "implied";
  case M6502::Indirect: return out << "($nnnn)";
  case M6502::IndirectX: return out << "($nn,X)";
  case M6502::IndirectY: return out << "($nn),Y";
  case M6502::Invalid: return out << "invalid";
  case M6502::Relative:
  case M6502::Zero: return out << "$nn    ";
  case M6502::ZeroX: return out << "$nn,X  ";
  case M6502::ZeroY: return out << "$nn,Y  ";
  }
  return out;
}

#pragma once

#include "common/Types.hxx"

// The processor's registers and flags, as a plain value that an interpreter can take a copy of.
struct M6502Registers
{
  uInt8 packStatus() const
  {
    return N << 7 | V << 6 | 0x20 | B << 4 | D << 3 | I << 2 | !nonZero << 1 | C;
  }

  void unpackStatus(uInt8 status)
  {
    N = status & 0x80;
    V = status & 0x40;
    B = status & 0x10;
    D = status & 0x08;
    I = status & 0x04;
    nonZero = !(status & 0x02);
    C = status & 0x01;
  }

  uInt8 A = 0;
  uInt8 X = 0;
  uInt8 Y = 0;
  uInt8 SP = 0;
  uInt8 IR = 0; // the last opcode fetched
  uInt16 PC = 0;
  bool N = false;
  bool V = false;
  bool B = false;
  bool D = false;
  bool I = false;
  bool nonZero = true; // the inverse of the Z flag
  bool C = false;
};

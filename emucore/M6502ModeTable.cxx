#include "emucore/M6502.hxx"

// The NMOS 6502 opcode matrix, half a row to a line.
// clang-format off
const M6502::AddressingMode M6502::addressingModeTable[256] = {
  Implied,   IndirectX, Invalid,   IndirectX, Zero,      Zero,      Zero,      Zero,      // 00
  Implied,   Immediate, Implied,   Immediate, Absolute,  Absolute,  Absolute,  Absolute,  // 08
  Relative,  IndirectY, Invalid,   IndirectY, ZeroX,     ZeroX,     ZeroX,     ZeroX,     // 10
  Implied,   AbsoluteY, Implied,   AbsoluteY, AbsoluteX, AbsoluteX, AbsoluteX, AbsoluteX, // 18
  Absolute,  IndirectX, Invalid,   IndirectX, Zero,      Zero,      Zero,      Zero,      // 20
  Implied,   Immediate, Implied,   Immediate, Absolute,  Absolute,  Absolute,  Absolute,  // 28
  Relative,  IndirectY, Invalid,   IndirectY, ZeroX,     ZeroX,     ZeroX,     ZeroX,     // 30
  Implied,   AbsoluteY, Implied,   AbsoluteY, AbsoluteX, AbsoluteX, AbsoluteX, AbsoluteX, // 38
  Implied,   IndirectX, Invalid,   IndirectX, Zero,      Zero,      Zero,      Zero,      // 40
  Implied,   Immediate, Implied,   Immediate, Absolute,  Absolute,  Absolute,  Absolute,  // 48
  Relative,  IndirectY, Invalid,   IndirectY, ZeroX,     ZeroX,     ZeroX,     ZeroX,     // 50
  Implied,   AbsoluteY, Implied,   AbsoluteY, AbsoluteX, AbsoluteX, AbsoluteX, AbsoluteX, // 58
  Implied,   IndirectX, Invalid,   IndirectX, Zero,      Zero,      Zero,      Zero,      // 60
  Implied,   Immediate, Implied,   Immediate, Indirect,  Absolute,  Absolute,  Absolute,  // 68
  Relative,  IndirectY, Invalid,   IndirectY, ZeroX,     ZeroX,     ZeroX,     ZeroX,     // 70
  Implied,   AbsoluteY, Implied,   AbsoluteY, AbsoluteX, AbsoluteX, AbsoluteX, AbsoluteX, // 78
  Immediate, IndirectX, Immediate, IndirectX, Zero,      Zero,      Zero,      Zero,      // 80
  Implied,   Immediate, Implied,   Immediate, Absolute,  Absolute,  Absolute,  Absolute,  // 88
  Relative,  IndirectY, Invalid,   IndirectY, ZeroX,     ZeroX,     ZeroY,     ZeroY,     // 90
  Implied,   AbsoluteY, Implied,   AbsoluteY, AbsoluteX, AbsoluteX, AbsoluteY, AbsoluteY, // 98
  Immediate, IndirectX, Immediate, IndirectX, Zero,      Zero,      Zero,      Zero,      // A0
  Implied,   Immediate, Implied,   Immediate, Absolute,  Absolute,  Absolute,  Absolute,  // A8
  Relative,  IndirectY, Invalid,   IndirectY, ZeroX,     ZeroX,     ZeroY,     ZeroY,     // B0
  Implied,   AbsoluteY, Implied,   AbsoluteY, AbsoluteX, AbsoluteX, AbsoluteY, AbsoluteY, // B8
  Immediate, IndirectX, Immediate, IndirectX, Zero,      Zero,      Zero,      Zero,      // C0
  Implied,   Immediate, Implied,   Immediate, Absolute,  Absolute,  Absolute,  Absolute,  // C8
  Relative,  IndirectY, Invalid,   IndirectY, ZeroX,     ZeroX,     ZeroX,     ZeroX,     // D0
  Implied,   AbsoluteY, Implied,   AbsoluteY, AbsoluteX, AbsoluteX, AbsoluteX, AbsoluteX, // D8
  Immediate, IndirectX, Immediate, IndirectX, Zero,      Zero,      Zero,      Zero,      // E0
  Implied,   Immediate, Implied,   Immediate, Absolute,  Absolute,  Absolute,  Absolute,  // E8
  Relative,  IndirectY, Invalid,   IndirectY, ZeroX,     ZeroX,     ZeroX,     ZeroX,     // F0
  Implied,   AbsoluteY, Implied,   AbsoluteY, AbsoluteX, AbsoluteX, AbsoluteX, AbsoluteX, // F8
};
// clang-format on

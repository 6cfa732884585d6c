#pragma once

#include "emucore/M6502.hxx"

// What the instructions compute and which flags they set, apart from any bus access or timing.
class M6502Arithmetic : public M6502
{
protected:
  using M6502::M6502;

  // Sets N and Z from a result and hands it on.
  uInt8 tested(uInt8 result)
  {
    N = result & 0x80;
    nonZero = result != 0;
    return result;
  }

  void bitOr(uInt8 value) { A = tested(A | value); }
  void bitAnd(uInt8 value) { A = tested(A & value); }
  void bitXor(uInt8 value) { A = tested(A ^ value); }

  void testBits(uInt8 value)
  {
    N = value & 0x80;
    V = value & 0x40;
    nonZero = (A & value) != 0;
  }

  // Answers the difference, which only sbx keeps.
  uInt8 compare(uInt8 reg, uInt8 value)
  {
    C = reg >= value;
    return tested(reg - value);
  }

  uInt8 shiftLeft(uInt8 value, bool fill = false)
  {
    C = value & 0x80;
    return tested(value << 1 | fill);
  }

  uInt8 shiftRight(uInt8 value, bool fill = false)
  {
    C = value & 0x01;
    return tested(value >> 1 | fill << 7);
  }

  uInt8 rotateLeft(uInt8 value) { return shiftLeft(value, C); }
  uInt8 rotateRight(uInt8 value) { return shiftRight(value, C); }

  void add(uInt8 value)
  {
    if (D)
      addDecimal(value);
    else
      addBinary(value);
  }

  void subtract(uInt8 value)
  {
    if (D)
      subtractDecimal(value);
    else
      addBinary(~value);
  }

  // The undocumented anc and arr.
  void andIntoCarry(uInt8 value);
  void andRotateRight(uInt8 value);

private:
  void addBinary(uInt8 value)
  {
    const int sum = A + value + C;
    C = sum > 0xFF;
    acceptSum(value, sum);
  }

  void addDecimal(uInt8 value);
  void subtractDecimal(uInt8 value);

  void acceptSum(uInt8 value, uInt8 result)
  {
    V = (A ^ result) & (value ^ result) & 0x80;
    A = tested(result);
  }
};

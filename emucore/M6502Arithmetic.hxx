#pragma once

#include "emucore/M6502Registers.hxx"

// What the instructions compute and which flags they set, apart from any bus access or timing.
class M6502Arithmetic : public M6502Registers
{
protected:
  explicit M6502Arithmetic(const M6502Registers& registers) : M6502Registers(registers) {}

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

  // The undocumented anc.
  void andIntoCarry(uInt8 value)
  {
    bitAnd(value);
    C = N;
  }

  // The undocumented arr.
  void andRotateRight(uInt8 value)
  {
    const uInt8 masked = A & value;
    A = rotateRight(masked);
    V = (masked ^ A) & 0x40;
    if (!D) {
      C = A & 0x40;
      return;
    }

    // The adder's decimal correction acts on the rotated byte but is decided by the unrotated one.
    if ((masked & 0x0F) + (masked & 0x01) > 5)
      A = (A & 0xF0) | ((A + 6) & 0x0F);
    C = (masked & 0xF0) + (masked & 0x10) > 0x50;
    if (C)
      A += 0x60;
  }

private:
  void addBinary(uInt8 value)
  {
    const int sum = A + value + C;
    C = sum > 0xFF;
    acceptSum(value, sum);
  }

  // The chip corrects each digit by itself, so digits above 9 have definite results, which games
  // rely on. Z is taken before any correction, N and V between that of the low and of the high
  // digit.
  void addDecimal(uInt8 value)
  {
    const uInt8 binarySum = A + value + C;
    int low = (A & 0x0F) + (value & 0x0F) + C;
    if (low > 9)
      low = ((low + 6) & 0x0F) + 0x10;
    const int sum = (A & 0xF0) + (value & 0xF0) + low;

    acceptSum(value, sum);
    nonZero = binarySum != 0;
    C = sum >= 0xA0;
    if (C)
      A += 0x60;
  }

  // Only the result is corrected: all the flags are those of the binary subtraction.
  void subtractDecimal(uInt8 value)
  {
    int low = (A & 0x0F) - (value & 0x0F) - !C;
    if (low < 0)
      low = ((low - 6) & 0x0F) - 0x10;
    const int difference = (A & 0xF0) - (value & 0xF0) + low;

    addBinary(~value);
    A = difference < 0 ? difference - 0x60 : difference;
  }

  void acceptSum(uInt8 value, uInt8 result)
  {
    V = (A ^ result) & (value ^ result) & 0x80;
    A = tested(result);
  }
};

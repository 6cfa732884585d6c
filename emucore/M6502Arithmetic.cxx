#include "emucore/M6502Arithmetic.hxx"

void M6502Arithmetic::andIntoCarry(uInt8 value)
{
  bitAnd(value);
  C = N;
}

void M6502Arithmetic::andRotateRight(uInt8 value)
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

// The chip corrects each digit by itself, so digits above 9 have definite results, which games rely
// on. Z is taken before any correction, N and V between that of the low and of the high digit.
void M6502Arithmetic::addDecimal(uInt8 value)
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
void M6502Arithmetic::subtractDecimal(uInt8 value)
{
  int low = (A & 0x0F) - (value & 0x0F) - !C;
  if (low < 0)
    low = ((low - 6) & 0x0F) - 0x10;
  const int difference = (A & 0xF0) - (value & 0xF0) + low;

  addBinary(~value);
  A = difference < 0 ? difference - 0x60 : difference;
}

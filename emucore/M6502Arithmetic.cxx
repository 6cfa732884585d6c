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

void M6502Arithmetic::addDecimal(uInt8 value)
{
  const int sum = bcdToBinary[A] + bcdToBinary[value] + C;
  C = sum > 99;
  acceptSum(value, binaryToBcd[sum & 0xFF]);
}

void M6502Arithmetic::subtractDecimal(uInt8 value)
{
  const int borrow = !C;
  int difference = bcdToBinary[A] - bcdToBinary[value] - borrow;
  if (difference < 0)
    difference += 100;
  C = A >= value + borrow;
  // Digits above 9 can leave the difference negative even now; the mask keeps it in the table.
  acceptSum(value, binaryToBcd[difference & 0xFF]);
}

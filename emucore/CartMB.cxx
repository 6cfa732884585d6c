/*
 * Asks for the bank after the current one when the low twelve address bits are 0xFF0; from bank 15
 * that is 16.
 */
#include "emucore/CartMB.hxx"

void CartridgeMB::touch(uInt16 address)
{
  if ((address & 0x0FFF) == 0x0FF0)
    selectBank(bankInUse() + 1);
}

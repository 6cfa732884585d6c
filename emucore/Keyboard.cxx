/*
 * Scans the keys by row: writePin keeps the levels of the four row lines, and a later column read
 * looks up the key in the row that is low.
 */
#include "emucore/Keyboard.hxx"

namespace {

constexpr int noRow = 4;

} // namespace

bool Keyboard::readPin(Pin pin)
{
  const int row = selectedRow();
  return pin != Pin6 || row == noRow || !isHeld(row, 2);
}

Int32 Keyboard::readPot(Pot pot)
{
  const int row = selectedRow();
  return row == noRow || isHeld(row, pot == Pin9 ? 0 : 1) ? openCircuit : shortCircuit;
}

void Keyboard::writePin(Pin pin, bool level)
{
  if (pin <= Pin4)
    myRowLines = (myRowLines & ~(1 << pin)) | level << pin;
}

// Of several low lines, the first wins.
int Keyboard::selectedRow() const
{
  int row = 0;
  while (row != noRow && (myRowLines >> row & 1))
    ++row;
  return row;
}

bool Keyboard::isHeld(int row, int column) const
{
  // The codes run three to a row: row 2, column 1 is offset 7, Keypad0Key8.
  return input(Event::Keypad0Key1, Event::Keypad1Key1, 3 * row + column);
}

#pragma once

#include "emucore/Control.hxx"

// The 12-key pad. The console selects one of its four rows by driving pin 1, 2, 3 or 4 low, and
// reads the three columns on pins 9, 5 and 6.
class Keyboard : public Controller
{
public:
  Keyboard(Port port, const Event& events) : Controller(port, events, KeypadKind) {}

  bool readPin(Pin pin) override;
  Int32 readPot(Pot pot) override;
  void writePin(Pin pin, bool level) override;

private:
  int selectedRow() const;
  bool isHeld(int row, int column) const;

  uInt8 myRowLines = 0; // bits 0-3: the levels of pins 1-4
};

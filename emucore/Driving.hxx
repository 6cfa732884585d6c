#pragma once

#include "emucore/Control.hxx"

// The driving wheel, which reports its rotation as a 2-bit Gray code on pins 1 and 2.
class Driving : public Controller
{
public:
  Driving(Port port, const Event& events) : Controller(port, events, WheelKind) {}

  bool readPin(Pin pin) override;
  Int32 readPot(Pot) override { return openCircuit; }
  void writePin(Pin, bool) override {}

private:
  Int32 grayCode() const;

  uInt32 myReadCount = 0; // of pin 1; it sets the pace at which a held turn event turns the wheel
};

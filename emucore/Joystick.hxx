#pragma once

#include "emucore/Control.hxx"

// The standard stick: four direction switches and a fire button.
class Joystick : public Controller
{
public:
  Joystick(Port port, const Event& events) : Controller(port, events, StickKind) {}

  bool readPin(Pin pin) override;
  Int32 readPot(Pot) override { return openCircuit; }
  void writePin(Pin, bool) override {}

protected:
  Joystick(Port port, const Event& events, Kind kind) : Controller(port, events, kind) {}
};

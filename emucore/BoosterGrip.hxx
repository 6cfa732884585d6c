#pragma once

#include "emucore/Joystick.hxx"

// A joystick with two more buttons, which short the pot lines.
class BoosterGrip : public Joystick
{
public:
  BoosterGrip(Port port, const Event& events) : Joystick(port, events, GripKind) {}

  Int32 readPot(Pot pot) override;
};

#pragma once

#include "emucore/Control.hxx"

// The pair of paddles that shares one port: each is a variable resistor and a button.
class Paddles : public Controller
{
public:
  Paddles(Port port, const Event& events) : Controller(port, events, PaddleKind) {}

  bool readPin(Pin pin) override;
  Int32 readPot(Pot pot) override;
  void writePin(Pin, bool) override {}
};

#pragma once

#include "emucore/Event.hxx"

class Properties;

// The console's front panel, as the byte on the M6532's port B. The Console owns it.
class Switches
{
public:
  Switches(const Event& events, const Properties& properties);
  virtual ~Switches() = default;

  // Select and Reset follow their events; the other switches stay where they were last put.
  uInt8 read();

private:
  void setBit(uInt8 bit, bool high);
  void slide(uInt8 bit, Event::Code toHigh, Event::Code toLow);

  const Event& myInputEvents;
  uInt8 mySwitchBits = 0xFF;
};

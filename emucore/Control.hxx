#pragma once

#include "emucore/Event.hxx"

// What is plugged into one of the two 9-pin ports, as the chips see it: five digital lines and two
// analog ones. The Console owns both controllers.
class Controller : private NonCopyable
{
public:
  enum Port
  {
    LeftPort,
    RightPort
  };

  enum Kind
  {
    GripKind,
    WheelKind,
    KeypadKind,
    PaddleKind,
    StickKind
  };

  enum Pin
  {
    Pin1,
    Pin2,
    Pin3,
    Pin4,
    Pin6
  };

  enum Pot
  {
    Pin5,
    Pin9
  };

  // The resistances at which the TIA's pot input never charges, and charges at once.
  static constexpr Int32 openCircuit = 0x7FFFFFFF;
  static constexpr Int32 shortCircuit = 0;

  // The port decides whose events the controller answers from.
  Controller(Port port, const Event& events, Kind kind = StickKind)
      : myPort(port), myInputEvents(events), myKind(kind)
  {
  }

  virtual ~Controller() = default;

  // True is high, which for a button means not pressed.
  virtual bool readPin(Pin pin) = 0;
  virtual Int32 readPot(Pot pot) = 0;
  virtual void writePin(Pin pin, bool level) = 0;

  Kind kind() const { return myKind; }

protected:
  // The value of this port's one of two twin events, or of the event `offset` codes after it.
  Int32 input(Event::Code onLeft, Event::Code onRight, int offset = 0) const
  {
    return myInputEvents.get(Event::Code((myPort == LeftPort ? onLeft : onRight) + offset));
  }

  const Port myPort;
  const Event& myInputEvents;
  const Kind myKind;
};

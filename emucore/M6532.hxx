#pragma once

#include <array>

#include "emucore/Device.hxx"

class Console;
class StateRecord;

// The RAM/I/O/timer chip: the game's 128 bytes of RAM, port A with the controllers' direction
// lines, port B with the console switches, and the interval timer. The System owns it.
class M6532 : public Device
{
public:
  explicit M6532(const Console& console);

  const char* name() const override { return "M6532"; }
  void reset() override;
  void rebaseCycles() override;
  void install(System& system) override;
  bool save(Serializer& out) override;
  bool load(Deserializer& in) override;
  uInt8 peek(uInt16 address) override;
  void poke(uInt16 address, uInt8 value) override;
  uInt8* getRAM(int& size) override;

private:
  void listState(StateRecord& record);

  uInt8 readPortA() const;
  void drivePortA(uInt8 levels) const;

  // The timer is worked out from its stamps when it is read; nothing runs per cycle.
  void startTimer(uInt8 value, int intervalShift);
  uInt32 timerCyclesElapsed() const;
  uInt8 readTimer();
  uInt8 readTimerFlag() const;

  const Console& myConsole;
  std::array<uInt8, 128> myRam;
  int myTimer;
  int myIntervalShift; // the timer counts down once in 2^shift cycles
  int myTimerSetCycle;
  int myTimerExpiredReadCycle;
  bool myTimerReadAfterExpiry;
  uInt8 myDdra;
  uInt8 myDdrb;
};

#pragma once

#include <functional>

#include "emucore/M6502.hxx"
#include "emucore/TIARegisters.hxx"
#include "harness/MemoryDevice.hxx"
#include "harness/StandInMachine.hxx"

// A console whose bus the test drives itself, at cycles of its choice, in the processor's place.
class ScriptedMachine : public StandInMachine
{
public:
  explicit ScriptedMachine(std::initializer_list<SettingValues::value_type> settings = {})
      : StandInMachine(Image(4096), settings, 1, {1000, 1000})
  {
  }

  void advanceTo(uInt32 cycle) { bus().addCycles(cycle - bus().cycleCount()); }

  uInt8 readAt(uInt32 cycle, uInt16 address)
  {
    advanceTo(cycle);
    return bus().peek(address);
  }

  void writeAt(uInt32 cycle, uInt16 address, uInt8 value = 0)
  {
    advanceTo(cycle);
    bus().poke(address, value);
  }

  // One update of the TIA, with the script as the program. Answers whether the frame ended.
  bool update(const std::function<void()>& script)
  {
    Processor& processor = attachNew<Processor>(bus(), script);
    tia().update();
    return processor.wasStopped();
  }

  // Holds the vertical sync for the line before `cycle`, so that the frame ends at that cycle.
  void syncAt(uInt32 cycle)
  {
    writeAt(cycle - 76, TIARegister::VSYNC, 2);
    writeAt(cycle, TIARegister::VSYNC, 0);
  }

private:
  class Processor : public M6502
  {
  public:
    explicit Processor(const std::function<void()>& script) : M6502(1), myScript(script) {}

    const char* name() const override { return "Scripted"; }
    bool wasStopped() const { return myRunFlags & StopRequested; }

    bool execute(uInt32) override
    {
      myScript();
      return true;
    }

  private:
    const std::function<void()> myScript;
  };
};

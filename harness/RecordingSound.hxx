/*
 * Logs sound register writes and setup calls in order, and passes the writes on to a TIASound that
 * holds the register values. Saving and loading both run listState, which goes through those
 * values and then the cycle of the last write. The logs are not part of the state.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "emucore/Sound.hxx"
#include "emucore/StateRecord.hxx"
#include "emucore/TIASound.hxx"

// A sound output without a device. Its state record is that of a real output.
class RecordingSound : public Sound
{
public:
  using Write = std::tuple<int, int, int>; // address, value, cycle

  void enable(bool) override {}
  // A negative delta works too, as unsigned addition wraps: 100 and -30 give 70. Cycles already in
  // writes keep their old base.
  void shiftCycleBase(int delta) override { myLastWriteCycle += delta; }
  void setChannelCount(uInt32 channels) override { note("channels " + std::to_string(channels)); }
  void changeFrameRate(uInt32 fps) override { note("rate " + std::to_string(fps)); }
  void open() override { note("open"); }
  void close() override { note("close"); }
  bool isOpen() const override { return true; }
  void mute(bool) override {}
  void reset() override { myLastWriteCycle = 0; }
  void setVolumeLevel(uInt32) override {}
  void stepVolume(int) override {}

  void set(uInt16 address, uInt8 value, int cycle) override
  {
    writes.emplace_back(address, value, cycle);
    synth.set(address, value);
    myLastWriteCycle = cycle;
  }

  bool load(Deserializer& in) override
  {
    return StateRecord::load(in, "TIASound", [this](StateRecord& record) { listState(record); });
  }

  bool save(Serializer& out) override
  {
    return StateRecord::save(out, "TIASound", [this](StateRecord& record) { listState(record); });
  }

  std::vector<Write> writes;
  std::vector<std::string> setupCalls;
  TIASound synth{31400, 31400, 1};

private:
  void note(const std::string& call) { setupCalls.push_back(call); }

  void listState(StateRecord& record)
  {
    for (uInt16 address = 0x15; address <= 0x1A; ++address) {
      uInt8 value = synth.get(address);
      record.field(value);
      // When loading, field has replaced value with the recorded one, and this puts it into the
      // synth.
      synth.set(address, value);
    }
    record.field(myLastWriteCycle);
  }

  uInt32 myLastWriteCycle = 0;
};

/*
 * Plays memory on a System's bus, so that the traffic can be checked afterwards. install registers
 * the device for the pages its size covers. In Recorded mode accesses come through peek and poke,
 * which note each one with its cycle before they touch bytes; this needs install first, for the
 * cycle count. Direct mode gives the bus pointers into bytes instead.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "emucore/Device.hxx"
#include "emucore/StateRecord.hxx"
#include "emucore/System.hxx"

// RAM over the whole bus. It records every access, or serves its pages directly as plain memory.
class MemoryDevice : public Device
{
public:
  enum Mapping
  {
    Recorded,
    Direct
  };

  struct Access
  {
    bool isWrite;
    uInt16 address;
    uInt8 value;
    uInt32 cycle;
  };

  explicit MemoryDevice(uInt32 size = 0x10000, Mapping mapping = Recorded)
      : bytes(size), myMapping(mapping)
  {
  }

  const char* name() const override { return "Memory"; }
  void reset() override {}
  void rebaseCycles() override { cyclesAtRebase = mySystem->cycleCount(); }

  void install(System& system) override
  {
    mySystem = &system;
    for (uInt32 page = 0; page < bytes.size() >> system.pageBits(); ++page) {
      // The bus gets raw pointers into bytes, so the vector must not be resized after a Direct
      // install.
      uInt8* base = myMapping == Direct ? &bytes[page << system.pageBits()] : nullptr;
      system.setPageAccess(page, {base, base, this});
    }
  }

  bool save(Serializer& out) override
  {
    return StateRecord::save(out, name(), [this](StateRecord& record) { record.table(bytes); });
  }

  bool load(Deserializer& in) override
  {
    return StateRecord::load(in, name(), [this](StateRecord& record) { record.table(bytes); });
  }

  uInt8 peek(uInt16 address) override
  {
    // The byte is read again after the note, so an onAccess that changes it decides what the
    // reader gets.
    note(false, address, bytes[address % bytes.size()]);
    return bytes[address % bytes.size()];
  }

  void poke(uInt16 address, uInt8 value) override
  {
    // Noted before the store, so onAccess still finds the old byte.
    note(true, address, value);
    bytes[address % bytes.size()] = value;
  }

  void put(uInt16 address, const std::vector<uInt8>& data)
  {
    // Nothing wraps here: address plus the length of the data must stay within bytes.
    std::copy(data.begin(), data.end(), bytes.begin() + address);
  }

  std::vector<uInt8> bytes;
  std::vector<Access> accesses;
  std::function<void(const Access&)> onAccess;
  uInt32 cyclesAtRebase = 0;

private:
  void note(bool isWrite, uInt16 address, uInt8 value)
  {
    accesses.push_back({isWrite, address, value, mySystem->cycleCount()});
    if (onAccess)
      onAccess(accesses.back());
  }

  const Mapping myMapping;
};

// Attaches a new part to the bus, which owns it from then on.
template <typename Part, typename... Arguments>
Part& attachNew(System& bus, Arguments&&... arguments)
{
  auto* part = new Part(std::forward<Arguments>(arguments)...);
  bus.attach(part);
  return *part;
}

#pragma once

#include <cstdio>

#include "emucore/M6502High.hxx"
#include "emucore/M6502Low.hxx"
#include "harness/MemoryDevice.hxx"

// A processor on 64 KB of recorded memory, reset and about to run a program at 0x1234.
template <typename Processor>
struct ProcessorRig
{
  explicit ProcessorRig(const std::vector<uInt8>& program, uInt32 cycleMultiplier = 1)
      : cpu(attachNew<Processor>(bus, cycleMultiplier))
  {
    memory.put(0xFFFC, {0x34, 0x12});
    memory.put(0x1234, program);
    bus.reset();
    memory.accesses.clear();
  }

  // The accesses so far: "1234" is a read and "0056=FE" a write.
  std::string trace() const
  {
    std::string text;
    for (const auto& access : memory.accesses) {
      char item[16];
      std::snprintf(item, sizeof item, access.isWrite ? "%04X=%02X" : "%04X", access.address,
                    access.value);
      text += (text.empty() ? "" : " ") + std::string(item);
    }
    return text;
  }

  System bus{16, 8};
  M6502& cpu;
  MemoryDevice& memory = attachNew<MemoryDevice>(bus);
};

/*
 * Runs short machine-code programs on the two 6502 interpreters and checks registers, cycle counts
 * and saved records. The typed tests repeat each case for M6502High and M6502Low, and the plain
 * ones cover a single type or a difference between them. A rig joins bus, memory and processor,
 * starts programs at 0x1234, and lets a callback act in the middle of an instruction.
 */
#include <random>

#include "tests/support/ProcessorRig.hxx"
#include "tests/support/StateBytes.hxx"

namespace {

constexpr uInt8 nop = 0xEA;

template <typename Processor>
class M6502Test : public testing::Test
{
};
using Interpreters = testing::Types<M6502High, M6502Low>;
TYPED_TEST_SUITE(M6502Test, Interpreters);

TYPED_TEST(M6502Test, ResetLoadsTheVectorWithoutCountingIt)
{
  ProcessorRig<TypeParam> rig({});
  EXPECT_TRUE(rig.cpu.execute(0));
  EXPECT_EQ(rig.cpu.PC, 0x1234);
  EXPECT_EQ(rig.cpu.SP, 0xFF);
  EXPECT_EQ(rig.cpu.packStatus(), 0x20);
  EXPECT_EQ(rig.bus.cycleCount(), 0u);
  EXPECT_EQ(rig.cpu.addressChangeCount(), 0u);
}

TYPED_TEST(M6502Test, StopEndsTheRunAfterTheInstructionAndIsForgottenByTheNext)
{
  // STA $00 makes the write that calls stop, so PC ends at 0x1234 + 2. A remembered stop would
  // keep the next run from finishing all three NOPs.
  ProcessorRig<TypeParam> rig({0x85, 0x00, nop, nop, nop});
  rig.memory.onAccess = [&](const auto& access) {
    if (access.isWrite)
      rig.cpu.stop();
  };
  EXPECT_TRUE(rig.cpu.execute(100));
  EXPECT_EQ(rig.cpu.PC, 0x1236);
  EXPECT_TRUE(rig.cpu.execute(3));
  EXPECT_EQ(rig.cpu.PC, 0x1239);
}

TYPED_TEST(M6502Test, InterruptsAreServedBeforeAStop)
{
  // Status bit 2 masks IRQ but not NMI, and entry clears decimal, bit 3. With 0x38 and both
  // requests the IRQ goes first, giving PC 0x2000 and status 0x34; with 0x3C only the NMI gets
  // through.
  const struct
  {
    bool irq, nmi;
    uInt8 status;
    uInt16 pc;
    uInt8 statusAfter;
  } cases[] = {
      {true, false, 0x38, 0x2000, 0x34}, {true, false, 0x3C, 0x1235, 0x3C},
      {false, true, 0x38, 0x3000, 0x30}, {true, true, 0x38, 0x2000, 0x34},
      {true, true, 0x3C, 0x3000, 0x34},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    ProcessorRig<TypeParam> rig({nop}, 3);
    rig.memory.put(0xFFFA, {0x00, 0x30, 0, 0, 0x00, 0x20});
    rig.cpu.unpackStatus(c.status);
    rig.memory.onAccess = [&](const auto&) {
      if (c.irq)
        rig.cpu.irq();
      if (c.nmi)
        rig.cpu.nmi();
      rig.cpu.stop();
    };

    EXPECT_TRUE(rig.cpu.execute(100));
    EXPECT_EQ(rig.cpu.PC, c.pc);
    EXPECT_EQ(rig.cpu.packStatus(), c.statusAfter);
    const bool served = c.pc != 0x1235;
    // At three units per cycle the NOP costs 2 * 3 = 6 and the interrupt entry 7 * 3 = 21 more.
    // Entry pushes PC 0x1235, then the status with its break bit cleared.
    EXPECT_EQ(rig.bus.cycleCount(), served ? 27u : 6u);
    EXPECT_EQ(rig.memory.bytes[0x1FE], served ? 0x35 : 0);
    EXPECT_EQ(rig.memory.bytes[0x1FD], served ? c.status & ~0x10 : 0);
  }
}

TYPED_TEST(M6502Test, RecordRoundTripsAndIsRefusedByTheOtherInterpreter)
{
  constexpr bool isHigh = std::is_same_v<TypeParam, M6502High>;
  ProcessorRig<TypeParam> source({0xA9, 1, 0xA2, 2, 0xA0, 0x83, 0x38}), target({});
  source.cpu.execute(4);
  const std::string record = savedRecord(source.cpu);

  EXPECT_EQ(record.size(), wordOffset(record, isHigh ? 16 : 14));
  // The fifth word equals the opcode of SEC, which ran last; the status packs to 0xA1 instead. PC
  // is 0x1234 plus seven program bytes.
  const int registers[] = {1, 2, 0x83, 0xFF, 0x38, 0x123B};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(wordOf(record, i), registers[i]);
  ASSERT_TRUE(loadRecord(target.cpu, record));
  EXPECT_EQ(target.cpu.packStatus(), 0xA1);
  EXPECT_EQ(savedRecord(target.cpu), record);

  ProcessorRig<std::conditional_t<isHigh, M6502Low, M6502High>> other({});
  EXPECT_TRUE(refusesUnchanged(other.cpu, record));
}

TEST(M6502, JamIsOneCycleWhenCycleExactAndHaltsTheFastInterpreterUntilReset)
{
  ProcessorRig<M6502High> high({0x02, nop});
  EXPECT_TRUE(high.cpu.execute(2));
  EXPECT_EQ(high.bus.cycleCount(), 3u);

  ProcessorRig<M6502Low> low({0x02, nop});
  EXPECT_FALSE(low.cpu.execute(2));
  EXPECT_FALSE(low.cpu.execute(2));
  EXPECT_EQ(low.trace(), "1234");
  EXPECT_EQ(low.bus.cycleCount(), 2u);
  low.bus.reset();
  EXPECT_TRUE(low.cpu.execute(0));
}

// Plain memory and devices are reached by different ways, and only a device can record a trace.
TYPED_TEST(M6502Test, PlainMemoryCountsAndComputesAsADeviceDoes)
{
  for (int opcode = 0; opcode < 256; ++opcode) {
    const auto outcome = [opcode](MemoryDevice::Mapping mapping) {
      System bus(13, 6);
      M6502& cpu = attachNew<TypeParam>(bus, 3);
      auto& memory = attachNew<MemoryDevice>(bus, 0x2000, mapping);
      std::generate(memory.bytes.begin(), memory.bytes.end(), std::minstd_rand(opcode + 1));
      bus.reset();
      // The opcode goes in after the reset because PC comes from the random vector.
      memory.bytes[cpu.PC & 0x1FFF] = opcode;
      cpu.execute(1);
      cpu.execute(3);
      return std::tuple(savedRecord(cpu), cpu.addressChangeCount(), bus.cycleCount(),
                        bus.busValue(), memory.bytes);
    };
    ASSERT_TRUE(outcome(MemoryDevice::Direct) == outcome(MemoryDevice::Recorded)) << opcode;
  }
}

TEST(M6502, RepeatedAddressesAreNoChangeAndTheCountMayWrap)
{
  ProcessorRig<M6502High> rig({0x06, 0x56}); // ASL $56 touches $56 three times
  // The count starts at 0xFFFFFFFE; moving to 0x1234, 0x1235 and 0x56 carries it past zero to 1,
  // yet the unsigned difference stays 3.
  ASSERT_TRUE(loadRecord(rig.cpu, withWord(savedRecord(rig.cpu), 14, -2)));
  const uInt32 mark = rig.cpu.addressChangeCount();
  rig.cpu.execute(1);
  EXPECT_EQ(rig.cpu.addressChangeCount(), 1u);
  EXPECT_EQ(rig.cpu.addressChangesSince(mark), 3u);
}

} // namespace

/*
 * Drives the 6532 chip of a scripted machine by reads and writes at chosen cycles and compares
 * timer, RAM and port values. Times passed to the machine are absolute, so steps must come in
 * rising order. The state record is also edited word by word to see which values are refused.
 */
#include "tests/support/ScriptedMachine.hxx"
#include "tests/support/StateBytes.hxx"

namespace {

constexpr uInt16 INTIM = 0x284, TIMINT = 0x285;
constexpr uInt16 TIM1T = 0x294, TIM8T = 0x295, TIM64T = 0x296, T1024T = 0x297;

Device& riotOf(ScriptedMachine& machine)
{
  // Pages are 64 bytes, hence the shift by 6 to find the device that answers at 0x280.
  return *machine.bus().getPageAccess(0x280 >> 6).device;
}

TEST(M6532, TimerCountsDownUnderflowsAndReturnsToItsInterval)
{
  // Reads of one case share a machine, so earlier ones matter. TIM64T with 10 shows 10 - 1 - ((65
  // - 1) >> 6) = 8 after 65 cycles and expires at 641. The read at 642 clears the TIMINT flag and
  // brings back steps of 64 cycles.
  struct Read
  {
    int after;
    uInt16 address;
    uInt8 value;
  };
  // clang-format off
  const struct { uInt16 address; uInt8 value; std::vector<Read> reads; } cases[] = {
    {TIM64T, 10, {{1, INTIM, 9}, {64, INTIM, 9}, {65, INTIM, 8}, {640, INTIM, 0}, {640, TIMINT, 0},
                  {641, INTIM, 0xFF}, {641, TIMINT, 0x80}, {642, INTIM, 0xFE}, {643, TIMINT, 0},
                  {704, INTIM, 0xFE}, {705, INTIM, 0xFD}}},
    {TIM1T,  0,  {{1, INTIM, 0xFF}, {1, TIMINT, 0x80}, {2, INTIM, 0xFD}, {3, INTIM, 0xFC}, {3, TIMINT, 0}}},
    {TIM8T,  2,  {{8, INTIM + 2, 1}, {9, INTIM, 0}, {99, TIMINT + 2, 0x80}}},
    {T1024T, 2,  {{1024, INTIM, 1}, {1025, INTIM, 0}}},
    {0x29C,  10, {{5, INTIM, 5}}},  // address bit 3 plays no part
    {0x29E,  10, {{5, INTIM, 9}}},
    {0x286,  10, {{5, INTIM, 77}}}, // without bit 4 it is no timer write
  };
  // clang-format on
  for (const auto& c : cases) {
    ScriptedMachine machine;
    machine.writeAt(0, TIM1T, 0);
    machine.readAt(10, INTIM); // a write must forget that the last count was read after it expired
    // This leaves a running timer for the case that must not set one: it reads 78 - 1 = 77.
    machine.writeAt(1000, T1024T, 78);
    machine.writeAt(1000, c.address, c.value);
    for (const Read& read : c.reads) {
      EXPECT_EQ(machine.readAt(1000 + read.after, read.address), read.value)
          << "case " << &c - cases << " after " << read.after;
    }
  }
}

TEST(M6532, TimerLeftAloneKeepsItsPhaseThroughHoursOfRebasing)
{
  ScriptedMachine machine;
  machine.writeAt(0, T1024T, 0);
  machine.readAt(2, INTIM);
  const uInt32 step = 100000007;
  // The total passes 2^32 cycles, so it is kept in 64 bits.
  for (uInt64 elapsed = 2 + step; elapsed < uInt64(100) * step; elapsed += step) {
    machine.bus().addCycles(step);
    machine.bus().restartCycleCount();
    ASSERT_EQ(machine.bus().peek(INTIM), uInt8(-2 - ((elapsed - 1) >> 10))) << elapsed;
    // A 32-bit word merely lowered by each step would wrap to positive by the 22nd, as 22 *
    // 100000007 exceeds 2^31.
    ASSERT_LT(wordOf(savedRecord(riotOf(machine)), 131), 0);
  }
}

TEST(M6532, RamStartsRandomIsMirroredAndSurvivesReset)
{
  ScriptedMachine machine;
  System& bus = machine.bus();
  const uInt32 first = Random().next();
  EXPECT_EQ(bus.peek(0x80), first & 0xFF);
  // One cycle after the start the timer has already dropped by one from its random value of 25 to
  // 99.
  EXPECT_EQ(machine.readAt(1, INTIM), first % 75 + 25 - 1);

  bus.poke(0x01FF, 0x42);
  bus.poke(0x0281, 0xF0);
  bus.poke(0x0283, 0xFF);
  EXPECT_EQ(bus.peek(0x0F81), 0xF0);
  EXPECT_EQ(bus.peek(0x0283), 0);
  bus.reset();
  EXPECT_EQ(bus.peek(0x0DFF), 0x42);
  EXPECT_EQ(bus.peek(0x0281), 0);
}

TEST(M6532, RecordRoundTripsAndBadOnesAreRefused)
{
  ScriptedMachine source, target;
  source.writeAt(5, 0xFF, 0x42);
  source.writeAt(10, TIM8T, 200);
  const std::string record = savedRecord(riotOf(source));

  for (const auto& [word, value] : {std::pair{0, 129}, {129, -1}, {130, 4}, {130, 32}})
    EXPECT_TRUE(refusesUnchanged(riotOf(target), withWord(record, word, value))) << word;

  ASSERT_TRUE(loadRecord(riotOf(target), record));
  EXPECT_EQ(savedRecord(riotOf(target)), record);
  // 81 cycles after the write the timer shows 200 - 1 - (80 >> 3) = 189.
  EXPECT_EQ(target.readAt(91, INTIM), 189);
  EXPECT_EQ(target.bus().peek(0xFF), 0x42);
}

} // namespace

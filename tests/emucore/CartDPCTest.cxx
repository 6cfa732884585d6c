/*
 * Exercises the DPC cartridge through its registers in the window: data fetchers, random numbers,
 * music and the two program banks. Most checks write registers and then compare reads, whose order
 * counts because a read can itself move a fetcher's counter or the random number on. The music
 * test instead lets bus cycles pass and compares two cartridges that are read at different rates.
 */
#include <set>

#include "tests/support/CartridgeRig.hxx"
#include "tests/support/StateBytes.hxx"

namespace {

// Except for Amplitude, these are groups of eight registers, one for each fetcher: Top + 2 belongs
// to fetcher 2.
constexpr uInt16 Amplitude = 0x1004, Data = 0x1008, MaskedData = 0x1010, Flag = 0x1038;
constexpr uInt16 Top = 0x1040, Bottom = 0x1048, CounterLow = 0x1050, CounterHigh = 0x1058;

TEST(CartridgeDPC, FetchersAndRandomNumbersAnswerInSequence)
{
  const Image image = noiseImage(10240);
  // Display data follows the 8 KB of program and is read backwards, so counter 0 means the last of
  // its 2048 bytes.
  const auto display = [&](int counter) { return image[8192 + 2047 - counter]; };
  using Accesses = std::vector<std::pair<uInt16, uInt8>>;
  // clang-format off
  const struct { const char* name; Accesses writes, reads; } cases[] = {
    {"the flag is set from the top down to the bottom",
     {{Top + 2, 0x20}, {Bottom + 2, 0x1E}, {CounterLow + 2, 0x21}, {CounterHigh + 2, 0xFB}},
     {{MaskedData + 2, 0}, {MaskedData + 2, display(0x320)}, {Flag + 2, 0xFF}, {MaskedData + 2, 0},
      {Data + 2, display(0x31D)}}},
    {"any register counts down, and the counter wraps",
     {}, {{0x1018, 0}, {Data, display(0x7FF)}, {Data + 1, display(0)}}},
    {"a music fetcher loads its top and stands still on reads",
     {{CounterHigh + 5, 0x10}, {Top + 5, 0x33}, {CounterLow + 5, 0x77}},
     {{Data + 5, display(0x33)}, {Data + 5, display(0x33)}}},
    {"voices 5 and 7 make 10",
     {{CounterHigh + 5, 0x10}, {CounterHigh + 6, 0x10}, {CounterHigh + 7, 0x10}, {Top + 6, 9}},
     {{Flag + 5, 0xFF}, {Flag + 6, 0}, {Flag + 7, 0xFF}, {Amplitude, 10}}},
    {"random numbers", {}, {{0x1000, 2}, {0x1003, 4}, {0x1000, 8}, {0x1000, 0x11}, {0x1000, 0x23}}},
    {"every write steps them, and one register resets them",
     {{0x1800, 0}, {0x1070, 0}, {0x1800, 0}}, {{0x1000, 4}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    // In the first case only the low three bits of 0xFB count, which gives 0x321. The reads see
    // 0x321, 0x320 (the top, flag on), 0x31F, 0x31E (the bottom, flag off) and 0x31D. In the last
    // case the reset leaves 1, the next write makes it 2 and the read answers 4.
    CartridgeRig rig("DPC", image);
    for (const auto& [address, value] : c.writes)
      rig.write(address, value);
    for (const auto& read : c.reads)
      EXPECT_EQ(rig.read(read.first), read.second) << c.name << ", read " << &read - &c.reads[0];
  }
}

TEST(CartridgeDPC, RandomNumbersTakeAll255ValuesEvenFromARestoredZero)
{
  constexpr int randomValueWord = 41;
  CartridgeRig rig("DPC", 10240);
  const std::string record = savedRecord(rig.cart());
  // Makes sure that the word number still points at the random value, which starts at 1, before it
  // is overwritten.
  ASSERT_EQ(wordOf(record, randomValueWord), 1);
  // Zero is the one value that a plain feedback shift register cannot leave, so the cartridge has
  // to get away from it by itself.
  ASSERT_TRUE(loadRecord(rig.cart(), withWord(record, randomValueWord, 0)));

  std::set<int> values;
  for (int i = 0; i < 255; ++i)
    values.insert(rig.read(0x1000));
  EXPECT_EQ(values.size(), 255u);
  EXPECT_EQ(values.count(0), 0u);
}

TEST(CartridgeDPC, ProgramBanksShowAboveTheReadRegisters)
{
  CartridgeRig rig("DPC", 10495);
  EXPECT_TRUE(rig.shows(0x1040, 0x1FF8, 4096 + 0x40));
  // Reading the hot spot switches from bank 1 to bank 0 first and answers from there.
  EXPECT_EQ(rig.read(0x1FF8), rig.image[0xFF8]);
  EXPECT_TRUE(rig.shows(0x1040, 0x1FF8, 0x40));
  rig.write(0xFFF9);
  EXPECT_TRUE(rig.shows(0x1FFA, 0x2000, 0x1FFA));
}

// A square wave of 20 kHz / 40, high for a quarter of its period.
void startVoice(CartridgeRig& rig)
{
  // Music mode comes first, because with it the write to CounterLow loads the top instead of the
  // value written. Counting from 39 to 0 takes 40 steps; the flag is on from 39 to 30, which is 10
  // of them.
  rig.write(CounterHigh + 6, 0x10);
  rig.write(Top + 6, 39);
  rig.write(Bottom + 6, 29);
  rig.write(CounterLow + 6);
}

TEST(CartridgeDPC, MusicRunsAtTheOscillatorsRateHoweverOftenItIsRead)
{
  CartridgeRig often("DPC", 10240), rarely("DPC", 10240);
  startVoice(often);
  startVoice(rarely);

  // At 76 cycles a line this makes 1,193,200 cycles, about a second of the console's clock.
  constexpr int linesPerSecond = 15700;
  int falls = 0, highLines = 0, previous = 0;
  for (int line = 1; line <= linesPerSecond; ++line) {
    often.bus().addCycles(76);
    rarely.bus().addCycles(76);
    // Only one cartridge sees its cycle count restarted, as at the end of a frame; the voice must
    // not jump because of it.
    if (line % 262 == 0)
      often.bus().restartCycleCount();

    const int amplitude = often.read(Amplitude);
    falls += amplitude < previous;
    highLines += amplitude == 5;
    previous = amplitude;
    // 523 is one less than two frames of 262 lines, so the comparison falls on a different line of
    // the frame each time.
    if (line % 523 == 0) {
      ASSERT_EQ(rarely.read(Amplitude), amplitude) << line;
    }
  }
  // 20000 / 40 gives 500 periods; one more or less may be cut off at the ends.
  EXPECT_NEAR(falls, 500, 1);
  EXPECT_NEAR(highLines, linesPerSecond / 4, 40);
}

} // namespace

/*
 * Tests the TIA apart from the drawing details: the end of frames, geometry, paddles, sound
 * writes, saved state and palettes. Writes and reads are placed at exact cycles of a scripted
 * machine, mostly inside an update that reports whether the frame ended. Cycle numbers count from
 * the last restart of the bus counter, which a finished frame brings about, so stamps kept inside
 * the chip must be moved along with it.
 */
#include "tests/support/PixelRuns.hxx"
#include "tests/support/ScriptedMachine.hxx"
#include "tests/support/StateBytes.hxx"

namespace {

using namespace TIARegister;

constexpr int line = 76;

TEST(TIA, FrameEndsAfterAFullLineOfSyncOrPastTheLineLimit)
{
  // Each pair stands one cycle apart. Sync switched on at 10 must last 76 cycles, so a write at 85
  // does not end the frame and one at 86 does. Past the line limit a write to any of these
  // registers ends it, whether or not it has to do with sync.
  const struct
  {
    const char* format;
    int syncOn, write, reg;
    bool ends;
  } cases[] = {
      {"NTSC", 10, 10 + line - 1, VSYNC, false},  {"NTSC", 10, 10 + line, VSYNC, true},
      {"NTSC", 10, 291 * line - 1, 0x3F, false},  {"NTSC", 10, 291 * line, 0x3F, true},
      {"PAL", 10, 343 * line - 1, VBLANK, false}, {"PAL", 10, 343 * line, VBLANK, true},
  };
  for (const auto& c : cases) {
    ScriptedMachine machine({{"format", c.format}});
    const bool ended = machine.update([&] {
      machine.writeAt(c.syncOn, VSYNC, 2);
      machine.writeAt(c.write, c.reg);
    });
    EXPECT_EQ(ended, c.ends) << c.write;
    EXPECT_EQ(machine.tia().lastFrameLines(), c.ends ? c.write / line : 0);
  }
}

TEST(TIA, WsyncWaitsForTheNextLineOfAFrameThatBeganMidLine)
{
  ScriptedMachine machine;
  // The first frame ends six cycles into a line, so the lines of the next one begin at cycles 70,
  // 146 and so on. A WSYNC written exactly at 70 does not wait, and one at 145 waits a single
  // cycle.
  machine.update([&] { machine.syncAt(262 * line + 6); });
  machine.update([&] {
    for (const auto& [written, resumed] : {std::pair{0, 70}, {70, 70}, {145, 146}}) {
      machine.writeAt(written, WSYNC);
      EXPECT_EQ(machine.bus().cycleCount(), uInt32(resumed));
    }
  });
}

TEST(TIA, UnfinishedFrameIsDimmedOnceAndContinued)
{
  ScriptedMachine machine;
  const auto fullFrame = [&](uInt8 colour) {
    machine.update([&] {
      machine.writeAt(0, COLUBK, colour);
      machine.syncAt(262 * line);
    });
  };
  // Two full frames fill both buffers, so the third is drawn over the one that holds 0x1E.
  fullFrame(0x1E);
  fullFrame(0x44);

  EXPECT_FALSE(machine.update([&] { machine.readAt(100 * line, CXM0P); }));
  // An update that does nothing must not dim again, or the 0x07 checked below would become darker.
  EXPECT_FALSE(machine.update([] {}));
  EXPECT_EQ(pixelRuns(machine.tia(), 65), "0-159:44");
  EXPECT_EQ(pixelRuns(machine.tia(), 66), "0-159:07");
  EXPECT_EQ(machine.tia().priorFramePixels()[66 * 160], 0x44);

  EXPECT_TRUE(machine.update([&] { machine.syncAt(262 * line); }));
  EXPECT_EQ(pixelRuns(machine.tia(), 209), "0-159:44");
}

TEST(TIA, GeometryFromThePropertiesIsKeptInsideTheFrameBuffer)
{
  // A start and width that do not fit into 160 pixels fall back to the full width, and heights are
  // held between 190 and 300. In the last row start plus width would overflow 32 bits, so the sum
  // cannot be relied on to spot it.
  const struct
  {
    const char *x, *width, *y, *height;
    uInt32 reportedWidth, reportedHeight;
  } cases[] = {
      {"8", "152", "34", "180", 152, 190},       {"8", "160", "0", "900", 160, 300},
      {"-4", "100", "-50", "-1", 160, 190},      {"100", "-20", "2000000000", "x", 160, 190},
      {"2147483647", "1", "0", "300", 160, 300},
  };
  for (const auto& c : cases) {
    ScriptedMachine machine(
        {{"xstart", c.x}, {"width", c.width}, {"ystart", c.y}, {"height", c.height}});
    machine.update([&] { machine.writeAt(0, COLUBK, 2); });
    // The read 2000 lines on asks for drawing far below any window. If it ran over the end of its
    // buffer, the background colour 2 would turn up in the next one.
    machine.update([&] { machine.readAt(2000 * line, CXM0P); });
    EXPECT_EQ(machine.tia().width(), c.reportedWidth) << &c - cases;
    EXPECT_EQ(machine.tia().height(), c.reportedHeight) << &c - cases;
    EXPECT_EQ(machine.tia().priorFramePixels()[0], 0); // the buffer behind the one drawn into
  }
}

TEST(TIA, PaddleChargesInProportionToItsResistanceAcrossFrames)
{
  ScriptedMachine machine({{"lc", "paddles"}});
  machine.host.events().set(Event::Paddle0Pot, 100001); // 1904 cycles

  machine.writeAt(10, VBLANK, 0x80);
  EXPECT_EQ(machine.readAt(5000, INPT0), 0x00);
  EXPECT_EQ(machine.readAt(5000, INPT1), 0x80); // a short circuit beats the grounding
  // Charging starts at the release, cycle 6000, and takes 1904 cycles, so it is over at 7904. The
  // restart at 7000 turns that into 904, where the input still reads low.
  machine.writeAt(6000, VBLANK, 0x00);
  machine.writeAt(7000, VBLANK, 0x00); // already released: the charge goes on
  machine.bus().restartCycleCount();
  EXPECT_EQ(machine.readAt(904, INPT0), 0x00);
  EXPECT_EQ(machine.readAt(905, INPT0), 0x80);
  EXPECT_EQ(machine.readAt(905, INPT2), 0x00);
}

TEST(TIA, PaddleChargeTimeIsRoundedDownOverTheWholeRange)
{
  // The time is the resistance times 0.01904: 6249 gives 118.98 and so 118, and 6250 gives exactly
  // 119. For the largest value the integer product no longer fits into 32 bits.
  const struct
  {
    Int32 resistance;
    uInt32 cycles;
  } cases[] = {{53, 1}, {6249, 118}, {6250, 119}, {1000000, 19040}, {0x7FFFFFFE, 40888088}};

  for (const auto& test : cases) {
    ScriptedMachine machine({{"lc", "paddles"}});
    machine.host.events().set(Event::Paddle0Pot, test.resistance);
    EXPECT_EQ(machine.readAt(test.cycles, INPT0), 0x00) << test.resistance;
    EXPECT_EQ(machine.readAt(test.cycles + 1, INPT0), 0x80) << test.resistance;
  }
}

TEST(TIA, UndrivenBitsKeepTheLastBusValue)
{
  ScriptedMachine machine;
  machine.bus().poke(0x80, 0xEA);
  // The top two bits read as zero here and the low six come from the bus: 0xEA & 0x3F is 0x2A.
  EXPECT_EQ(machine.bus().peek(0x0F3E), 0x2A);
}

TEST(TIA, AudioWritesReachTheSoundOutputWithTheirCycle)
{
  ScriptedMachine machine;
  // The address is a mirror of AUDC0, yet the output must get the plain register number; the GRP0
  // write must not reach it at all.
  machine.writeAt(12, 0x0140 + AUDC0, 0xF4);
  machine.writeAt(15, GRP0, 1);
  machine.writeAt(34, AUDV1, 9);
  EXPECT_EQ(machine.host.sound().writes,
            (std::vector<RecordingSound::Write>{{0x15, 0xF4, 12}, {0x1A, 9, 34}}));

  constexpr int lastWriteCycleWord = 6;
  machine.advanceTo(100);
  machine.bus().restartCycleCount();
  // The stamp moves with the counter and goes negative, here to -66, which keeps the distance to
  // the next write right.
  EXPECT_EQ(wordOf(savedRecord(machine.host.sound()), lastWriteCycleWord), 34 - 100);
}

TEST(TIA, OldStampsStayInThePastAndNoSyncStaysNone)
{
  ScriptedMachine machine({{"lc", "paddles"}});
  machine.host.events().set(Event::Paddle0Pot, 1000000);
  // A hundred rounds of 100000000 cycles exceed what 32 bits can count. A stamp that was merely
  // shifted would wrap into the future, and the charged paddle would read low again.
  for (int i = 0; i < 100; ++i) { // more than two hours
    EXPECT_FALSE(machine.update([&] { machine.writeAt(machine.bus().cycleCount(), VSYNC, 0); }));
    EXPECT_TRUE(machine.update([&] { machine.writeAt(100000000, COLUBK); }));
    machine.update([&] { ASSERT_EQ(machine.readAt(0, INPT0), 0x80) << i; });
  }
}

// The words of the state record.
enum Word
{
  DisplayStart = 1,
  DisplayEnd,
  DrawnTo,
  LineClocksLeft,
  ObjectBits = 8,
  FirstColour = 13,
  ScorePriority = 18,
  FirstMotion = 30,
  FirstPosition = 41,
  StarfieldStep = 51,
  SoundRecord = 54
};

void setUpBusyState(ScriptedMachine& machine)
{
  for (int reg = NUSIZ0; reg <= HMOVE; ++reg)
    machine.writeAt(100 * line + 3 * reg, reg, 0x31 + 0x26 * reg);
}

TEST(TIA, RecordRoundTripsAndDrawsOnFromWhereItWas)
{
  ScriptedMachine source, target;
  setUpBusyState(source);
  const std::string record = savedRecord(source.tia());
  // A colour is stored as four equal bytes with its lowest bit cleared: COLUP0 gets 0x115, cut to
  // 0x15, and is kept as 0x14141414.
  for (int i = 0; i < 4; ++i) // the order of the colour registers, not of the colour array
    EXPECT_EQ(uInt32(wordOf(record, FirstColour + i)),
              ((0x31 + 0x26 * (COLUP0 + i)) & 0xFE) * 0x01010101u);
  EXPECT_EQ(record.substr(wordOffset(record, SoundRecord) + 4, 8), "TIASound");

  target.update([&] { target.readAt(240 * line, CXM0P); }); // its own drawing is nearly at the end
  // Spoils a register of the target, so that its contents afterwards can only come from the
  // record.
  target.bus().poke(COLUBK, 0);
  ASSERT_TRUE(loadRecord(target.tia(), record));
  EXPECT_EQ(savedRecord(target.tia()), record);
  EXPECT_EQ(target.host.sound().synth.get(AUDF1), source.host.sound().synth.get(AUDF1));

  // Both machines now draw on without further writes; equal rows show that the drawing position
  // was restored along with the registers.
  source.readAt(300 * line, CXM0P);
  target.readAt(300 * line, CXM0P);
  for (int row : {68, 209})
    EXPECT_EQ(pixelRuns(target.tia(), row), pixelRuns(source.tia(), row));
}

TEST(TIA, RecordWithValuesOutOfRangeIsRefused)
{
  ScriptedMachine source, target;
  setUpBusyState(source);
  const std::string good = savedRecord(source.tia());

  // Shifts by whole lines of 228 clocks keep the place within the line, so they can be caught only
  // by checking the range; the shift by one clock breaks just that place. Values such as 16 for a
  // motion or 160 for a position are the first ones outside their range.
  const std::pair<int, Int32> damage[] = {
      {DisplayStart, wordOf(good, DisplayStart) - 228 * 100},
      {DisplayEnd, 0x7FFFFFFF},
      {DrawnTo, wordOf(good, DrawnTo) - 228 * 100},
      {DrawnTo, wordOf(good, DrawnTo) + 1},
      {LineClocksLeft, wordOf(good, LineClocksLeft) + 228},
      {LineClocksLeft, wordOf(good, LineClocksLeft) - 228},
      {ObjectBits, 0x40},
      {ScorePriority, 0xC1},
      {FirstMotion, 16},
      {FirstMotion + 4, -1},
      {FirstPosition, -1},
      {FirstPosition + 4, 160},
      {StarfieldStep, 4},
      {SoundRecord + 1, 0},
  };
  for (const auto& [word, value] : damage)
    EXPECT_TRUE(refusesUnchanged(target.tia(), withWord(good, word, value))) << "word " << word;
}

TEST(TIA, PaletteFollowsTheSettingAndTheFormat)
{
  // The same index can differ by format: 0x47 is a colour in the standard NTSC palette but a grey
  // in the PAL one.
  const struct
  {
    const char *palette, *format;
    int index;
    uInt32 colour;
  } cases[] = {
      {"standard", "NTSC", 0x47, 0xC84848}, {"standard", "PAL", 0x46, 0xB68448},
      {"standard", "PAL", 0x47, 0x767676},  {"Z26", "SECAM", 0xFE, 0xFCE070},
      {"original", "NTSC", 0x81, 0x2218A0}, {"original", "PAL", 0xFF, 0xFFFFFF},
      {"z26", "NTSC", 0x13, 0x586800},      {"z26", "PAL", 0x8F, 0xF9A2EB},
  };
  for (const auto& c : cases) {
    ScriptedMachine machine({{"palette", c.palette}, {"format", c.format}});
    EXPECT_EQ(machine.tia().palette()[c.index], c.colour) << c.palette << " " << c.format;
    EXPECT_EQ(machine.tia().palette()[0], 0u);
  }
}

} // namespace

/*
 * Checks at which pixel a register write starts to show. A table of short scripts pins down single
 * effects as runs of equal colour, a second test compares windows that start at different lines,
 * and a third feeds random writes to the machine and to a reference drawn pixel by pixel. In all
 * of them writes must come in rising cycle order, and the picture is compared only after the
 * drawing has passed the rows in question.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/support/PixelRuns.hxx"
#include "tests/support/ReferenceTIA.hxx"
#include "tests/support/ScriptedMachine.hxx"

namespace {

using namespace TIARegister;

struct Write
{
  int cycle;
  int reg;
  uInt8 value = 0;
};

// A line lasts 76 processor cycles of three colour clocks each, and its first 68 clocks are blank.
// A write at cycle c therefore meets pixel 3c - 68: cycles 30 and 40 give 22 and 52, hence the run
// 22-51 in the first case below.
constexpr int line = 76;

TEST(TIADrawing, WritesShowAtTheirPixel)
{
  // Colours: player 0 0x46, player 1 0x88, playfield 0x1E. Rows are checked from row 0 on.
  // clang-format off
  const struct { const char* name; std::vector<Write> writes; std::vector<const char*> rows; } cases[] = {
    {"colours take effect at once",
     {{30, COLUBK, 0x21}, {40, COLUBK}},                              {"22-51:20"}},
    {"VBLANK and graphics are one clock late",
     {{0, PF0, 0xF0}, {0, GRP1, 0xFF}, {23, GRP1}, {25, VBLANK, 2}},  {"0-1:88 2-7:1E"}},
    {"the playfield waits for its next wide pixel",
     {{0, PF1, 0xFF}, {29, PF1}, {58, PF1, 0xFF}},                    {"16-23:1E 108-127:1E"}},
    {"reflection still applies before the middle",
     {{0, PF0, 0x10}, {48, CTRLPF, 1}},                               {"0-3:1E 156-159:1E"}},
    {"reflection after the middle waits a line",
     {{0, PF0, 0x10}, {49, CTRLPF, 1}},                               {"0-3:1E 80-83:1E", "0-3:1E 156-159:1E"}},
    {"score mode yields to priority",
     {{0, PF0, 0x10}, {0, CTRLPF, 2}, {line, CTRLPF, 6}},             {"0-3:46 80-83:88", "0-3:1E 80-83:1E"}},
    {"a player reset in the blank lands on 3",
     {{0, GRP0, 0xC1}, {10, RESP0}},                                  {"3-4:46 10:46"}},
    {"a reset player shows only from the next line",
     {{33, RESP0}, {33, GRP0, 0x80}},                                 {"", "36:46"}},
    {"a reset within a copy finishes the copy",
     {{0, GRP0, 0xFF}, {23, RESP0}},                                  {"0-7:46", "6-13:46"}},
    {"a player wraps within its line",
     {{73, RESP0}, {line, GRP0, 0xFF}},                               {"", "0-3:46 156-159:46"}},
    {"a quadruple player starts a pixel late",
     {{0, NUSIZ0, 7}, {0, GRP0, 0x80}},                               {"1-4:46"}},
    {"a reset ball first shows on the next line, the reset being eight clocks late",
     {{5, RESM1}, {5, ENAM1, 2}, {40, RESBL}, {40, ENABL, 2}},        {"2:88", "2:88 56:1E"}},
    {"HMOVE moves fully early in the line and not at all in the middle",
     {{40, RESBL}, {40, ENABL, 2}, {40, HMBL, 0x10}, {line + 3, HMOVE}, {2 * line + 30, HMOVE}},
                                                                      {"", "55:1E", "55:1E"}},
    {"HMOVE late in the line moves 8 further and blanks nothing",
     {{40, RESBL}, {40, ENABL, 2}, {40, HMBL, 0x70}, {74, HMOVE}, {75, PF0, 0x10}},
                                                                      {"", "0-3:1E 41:1E 80-83:1E"}},
    {"HMOVE on the last cycle blanks the next line's start",
     {{0, COLUBK, 2}, {75, HMOVE}},                                   {"0-159:02", "8-159:02", "0-159:02"}},
    {"the starfield",
     {{0, ENAM0, 2}, {0, HMM0, 0x70}, {3, HMOVE}, {24, HMM0, 0x60}},  {"153:46", "120-121:46", "", "103:46", "85:46"}},
  };
  // clang-format on

  for (const auto& c : cases) {
    ScriptedMachine machine({{"ystart", "0"}, {"height", "200"}});
    for (const Write& write : {Write{0, COLUP0, 0x46}, {0, COLUP1, 0x88}, {0, COLUPF, 0x1E}})
      machine.writeAt(write.cycle, write.reg, write.value);
    for (const Write& write : c.writes)
      machine.writeAt(write.cycle, write.reg, write.value);
    machine.readAt(10 * line, CXM0P);

    for (std::size_t row = 0; row < c.rows.size(); ++row)
      EXPECT_EQ(pixelRuns(machine.tia(), row), c.rows[row]) << c.name << ", row " << row;
  }
}

TEST(TIADrawing, FirstRowIsTheSameAsInAWindowThatBeginsHigher)
{
  constexpr int firstLine = 4;
  const auto rowAfter = [](const Write& write, int windowY) {
    ScriptedMachine machine({{"ystart", std::to_string(windowY)}});
    for (const Write& w :
         {Write{0, COLUBK, 2}, {0, COLUP0, 0x46}, {0, GRP0, 0xFF}, {0, PF1, 0x80}, write})
      machine.writeAt(w.cycle, w.reg, w.value);
    machine.readAt(10 * line, CXM0P);
    return pixelRuns(machine.tia(), firstLine - windowY);
  };
  for (int reg : {HMOVE, CTRLPF, RESP0}) {
    // Covers cycles 152 to 379, from two lines above the window to the end of its first line, so
    // effects that carry over from undrawn lines are included.
    for (int cycle = (firstLine - 2) * line; cycle < (firstLine + 1) * line; ++cycle) {
      ASSERT_EQ(rowAfter({cycle, reg, 1}, firstLine), rowAfter({cycle, reg, 1}, 0))
          << "register " << reg << " at cycle " << cycle;
    }
  }
}

// Feeds the same random register traffic to the TIA and to the reference.
class Comparison
{
public:
  // Both sides get the same window and HMOVE setting; the format reaches the reference later, with
  // each frame.
  Comparison(ReferenceTIA::Window window, bool isPal, bool blanksHmove)
      : myIsPal(isPal), myMachine({{"xstart", std::to_string(window.x)},
                                   {"width", std::to_string(window.width)},
                                   {"ystart", std::to_string(window.y)},
                                   {"height", std::to_string(window.height)},
                                   {"format", isPal ? "PAL" : "NTSC"},
                                   {"hmove", blanksHmove ? "YES" : "NO"}}),
        myReference(window, blanksHmove)
  {
  }

  // Plays one frame of random writes and compares all its pixels. Frames must follow one another
  // on the same object, since the registers, the line count and the starting cycle of the previous
  // frame carry over.
  void checkFrame(int lines, int longestPause)
  {
    myReference.startFrame(myPreviousLines, myIsPal);
    myCycle = myFirstCycle;
    // The frame ends at a random cycle of its last line, so the next one usually begins in mid
    // line.
    const int lastCycle = lines * line + myRandom() % line;
    ASSERT_TRUE(myMachine.update([&] {
      // Stopping six lines early leaves room for the last action: a pause of up to 59 cycles, then
      // a timing trick that reaches at most 26 cycles into the following line. All of it stays
      // before the sync write, which keeps the cycles rising.
      while (myCycle < (lines - 6) * line && !testing::Test::HasFailure())
        actAtRandom(myCycle + myRandom() % longestPause);
      write(lastCycle - line, VSYNC, 2);
      write(lastCycle, VSYNC, 0);
    }));
    myPreviousLines = lines;
    // With 262 lines and a random part of 30, lastCycle is 19942 and the next frame begins at
    // cycle 30 of its line.
    myFirstCycle = lastCycle % line;

    const std::vector<uInt8>& expected = myReference.pixels;
    const auto wrong =
        std::mismatch(expected.begin(), expected.end(), myMachine.tia().framePixels());
    ASSERT_TRUE(wrong.first == expected.end()) << "at byte " << wrong.first - expected.begin();
  }

private:
  // Both get the same moment in different units: the machine counts cycles from the start of the
  // frame, the reference colour clocks from the start of the line in which the frame began.
  void write(int cycle, int reg, uInt8 value)
  {
    myCycle = cycle;
    myMachine.writeAt(cycle - myFirstCycle, reg, value);
    myReference.write(3 * cycle, reg, value);
  }

  void actAtRandom(int cycle)
  {
    const int reg = myRandom() % 0x30;
    // Zeros are common, so that every combination of few objects gets its turn.
    const uInt8 value = myRandom() % 3 ? myRandom() : 0;

    // A random VSYNC could end the frame early and WSYNC would halt the processor, so these
    // numbers, RSYNC and those past CXCLR stand for other actions. The two extra masks on VBLANK
    // leave a given bit set in about one write of twelve, so that most of the picture is not
    // blanked.
    if (reg == VSYNC || reg > CXCLR)
      compareCollisions(cycle);
    else if (reg == WSYNC)
      playTimingTrick((cycle / line + 1) * line);
    else if (reg == RSYNC)
      clearPlayfield(cycle);
    else
      write(cycle, reg, reg == VBLANK ? value & myRandom() & myRandom() : value);
  }

  void clearPlayfield(int cycle)
  {
    for (int reg : {PF0, PF1, PF2})
      write(cycle, reg, 0);
  }

  // Chance alone would rarely hit the exact distances from an HMOVE that have effects of their own.
  void playTimingTrick(int lineStart)
  {
    // Cycle 3 is drawn three times in five, as it is the one that the starfield case in the table
    // above uses.
    const int hmove = lineStart + std::array{2, 3, 3, 3, 5}[myRandom() % 5];
    write(lineStart, HMM0, 0x70);
    write(hmove, HMOVE, 0);
    // Distance 21 rewrites HMM0 during the motion, as in the starfield case, where HMOVE at 3 is
    // followed by HMM0 at 24. The other distances strobe RESM0, RESM1 or RESBL, for which the
    // value does not matter.
    const int distance = std::array{3, 6, 7, 18, 20, 21}[myRandom() % 6];
    write(hmove + distance, distance == 21 ? HMM0 : RESM0 + int(myRandom() % 3), 0x60);
  }

  void compareCollisions(int cycle)
  {
    myCycle = cycle;
    // Only the top two bits hold collisions; the mask drops the rest, which come from the bus.
    for (int reg = CXM0P; reg <= CXPPMM; ++reg) {
      EXPECT_EQ(myMachine.readAt(cycle - myFirstCycle, reg) & 0xC0,
                myReference.readCollisions(3 * cycle, reg))
          << "register " << reg << " at cycle " << cycle;
    }
  }

  const bool myIsPal;
  ScriptedMachine myMachine;
  ReferenceTIA myReference;
  // The fixed seed gives each Comparison the same sequence on every run, so a failure can be
  // repeated.
  std::mt19937 myRandom{1};
  int myPreviousLines = 0;
  int myFirstCycle = 0; // of its line, at which the frame began
  int myCycle = 0;      // from the start of that line
};

TEST(TIADrawing, MatchesThePerPixelReferenceOnRandomWrites)
{
  const struct
  {
    ReferenceTIA::Window window;
    bool isPal, blanksHmove;
  } cases[] = {
      {{0, 160, 34, 210}, false, true}, {{8, 144, 0, 190}, false, true},
      {{3, 150, 20, 250}, true, true},  {{5, 155, 1, 300}, true, false},
      {{0, 160, 9, 300}, true, true},   {{1, 37, 34, 0}, false, true},
  };
  for (const auto& c : cases) {
    Comparison comparison(c.window, c.isPal, c.blanksHmove);
    for (int frame = 0; frame < 24; ++frame) {
      SCOPED_TRACE(testing::Message() << "case " << &c - cases << ", frame " << frame);
      // Frames alternate between an even and an odd number of lines, 262 and 263 or 312 and 313.
      const int lines = (c.isPal ? 312 : 262) + frame % 2;
      // A failed ASSERT only leaves checkFrame, so this check is needed to stop the test at the
      // first bad frame.
      ASSERT_NO_FATAL_FAILURE(comparison.checkFrame(lines, std::array{4, 12, 60}[frame % 3]));
    }
  }
}

} // namespace

/*
 * Redraws the picture from timed register writes and records the collisions on the way. Drawing
 * happens on demand: a write or a collision read first runs the beam up to its clock, so the
 * pixels reach no further than such calls have taken them. Calls must therefore come in clock
 * order, and startFrame must open a new frame, because the beam does not run backwards within one.
 */
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "common/Types.hxx"
#include "emucore/TIARegisters.hxx"

// The TIA's picture in the plainest possible way, to check the real drawing against: one colour
// clock at a time, from the registers as written, with no tables. Clocks count from the frame
// start.
class ReferenceTIA
{
public:
  struct Window
  {
    int x, width, y, height;
  };

  ReferenceTIA(Window window, bool blanksHmove)
      : pixels(window.width * window.height), myWindow(window), myBlanksHmove(blanksHmove)
  {
  }

  void startFrame(int previousFrameLines, bool losesColour)
  {
    // The last HMOVE keeps its distance when clocks restart at 0: after 262 lines, one at clock
    // 59000 moves to -736.
    myLastHmove -= 228 * previousFrameLines;
    myClock = 0;
    myGreyBit = losesColour && previousFrameLines % 2;
  }

  // Bits 7 and 6 of a collision register.
  uInt8 readCollisions(int clock, int reg)
  {
    // Each row gives the pair for bit 7, then the pair for bit 6. No object is recorded as meeting
    // itself, so BL with BL reads 0.
    static const int pairs[8][4] = {{M0, P1, M0, P0}, {M1, P0, M1, P1}, {P0, PF, P0, BL},
                                    {P1, PF, P1, BL}, {M0, PF, M0, BL}, {M1, PF, M1, BL},
                                    {BL, PF, BL, BL}, {P0, P1, M0, M1}};
    drawTo(clock);
    const int* pair = pairs[reg];
    return myMet[pair[0]][pair[1]] << 7 | myMet[pair[2]][pair[3]] << 6;
  }

  void write(int clock, int reg, uInt8 value)
  {
    // Pixels within the register's delay still show the old value, so they are drawn first. actOn
    // also looks at the old value, so the store comes last.
    drawTo(clock + delayOf(reg, clock));
    actOn(clock, reg, value);
    myRegisters[reg] = value;
  }

  std::vector<uInt8> pixels;

private:
  enum Object
  {
    P0,
    P1,
    M0,
    M1,
    BL,
    PF
  };

  static int wrap(int x) { return (x + 320) % 160; }

  // Clocks until a write shows. For the playfield it depends on the cycle: cycle 0 gives 2 + 2 =
  // 4, and cycle 2 gives 2. The last test yields a count, hence 1 or 0.
  static int delayOf(int reg, int clock)
  {
    using namespace TIARegister;
    const auto among = [reg](std::vector<int> list) {
      return std::count(list.begin(), list.end(), reg);
    };
    if (among({PF0, PF1, PF2}))
      return 2 + (clock % 228 / 3 + 2) % 4;
    return among({NUSIZ0, NUSIZ1, RESM0, RESM1, RESBL}) ? 8
                                                        : among({VBLANK, REFP0, REFP1, GRP0, GRP1});
  }

  // Pixels to the right, so nibble 7 is normally -7 and nibble 8 is +8. Early in the line a rising
  // floor applies: at cycle 20 it is 15 - 9 = 6, so nibble 7 moves 6 to the right. From cycle 21
  // to 74 the result is leftward or zero: at cycle 60, nibble 7 gives -7 - 8 + 10 = -5.
  static int motionOf(int cycle, int nibble)
  {
    const int normal = nibble < 8 ? -nibble : 16 - nibble;
    if (cycle == 75)
      return normal;
    if (cycle <= 20)
      return std::max(normal, (3 * cycle + 1) / 4 - 9);
    return std::min(0, normal - 8 + 3 * (74 - cycle) / 4);
  }

  bool bit(int reg, int number) const { return myRegisters[reg] >> number & 1; }
  int mode(int i) const { return myRegisters[TIARegister::NUSIZ0 + i] & 7; }
  int scale(int i) const { return mode(i) == 5 ? 2 : mode(i) == 7 ? 4 : 1; }

  bool hasCopyAt(int i, int offset) const
  {
    const int m = mode(i);
    return offset == 0 || (offset == 16 && (m == 1 || m == 3)) ||
           (offset == 32 && (m == 2 || m == 3 || m == 6)) || (offset == 64 && (m == 4 || m == 6));
  }

  void actOn(int clock, int reg, uInt8 value)
  {
    using namespace TIARegister;
    if (reg == NUSIZ0 || reg == NUSIZ1) {
      myFirstCopyHidden[reg - NUSIZ0] = false;
      myStarLook[reg - NUSIZ0] = 0;
    } else if (reg == CTRLPF && clock % 228 < 147) {
      // From clock 147 on, just before the right half starts at 148, a change waits for beginLine.
      myReflected = value & 1;
    } else if (reg == RESP0 || reg == RESP1) {
      resetPlayer(clock, reg - RESP0);
    } else if (reg >= RESM0 && reg <= RESBL) {
      place(reg - RESP0, resetPosition(clock, reg - RESP0));
    } else if (reg == GRP0) {
      myOldGraphics[1] = myRegisters[GRP1];
    } else if (reg == GRP1) {
      myOldGraphics[0] = myRegisters[GRP0];
      myOldBall = bit(ENABL, 1);
    } else if (reg == HMM0 && clock == myLastHmove + 63 && myRegisters[HMM0] >> 4 == 7 &&
               value >> 4 == 6) {
      // Changing M0's motion from 7 to 6 exactly 63 clocks after HMOVE starts the starfield; the
      // next HMOVE ends it.
      myStarStep = 0;
    } else if ((reg == RESMP0 || reg == RESMP1) && bit(reg, 1) && !(value & 2)) {
      place(M0 + reg - RESMP0, myPosition[reg - RESMP0] + 4 * scale(reg - RESMP0));
    } else if (reg == HMOVE) {
      move(clock);
    } else if (reg == HMCLR) {
      std::fill(&myRegisters[HMP0], &myRegisters[HMBL] + 1, 0);
    } else if (reg == CXCLR) {
      myMet = {};
    }
  }

  void place(int object, int position)
  {
    myPosition[object] = wrap(position);
    if (object == M0)
      myStarLook[0] = 0;
  }

  // The new position is compared with the old copies. Less than 4 pixels into one, the first copy
  // shows at once; otherwise it is hidden until the next line, HMOVE or NUSIZ write. Further into
  // a copy, the old picture runs on for 11 clocks. With a single normal copy at 50, 52 is the
  // first case and 56 the last.
  void resetPlayer(int clock, int i)
  {
    const int position = clock % 228 < 68 ? 3 : wrap(clock % 228 - 63);
    bool beforeCopy = false;
    for (int offset : {0, 16, 32, 64}) {
      const int into = wrap(position - myPosition[i]) - offset;
      if (!hasCopyAt(i, offset) || into < 0)
        continue;
      beforeCopy |= into < 4;
      if (into >= 4 && into < 4 + 8 * scale(i))
        drawTo(clock + 11);
    }
    place(i, position);
    myFirstCopyHidden[i] = !beforeCopy;
  }

  // Normally 4 pixels right of the beam, or 2 in the horizontal blank. Exceptions need both the
  // distance from HMOVE and the place in the line to match: M0 reset at clock 69, 60 after HMOVE,
  // lands on 8 instead of 5.
  int resetPosition(int clock, int object) const
  {
    const auto when = [&](int sinceHmove, int inLine) {
      return clock - myLastHmove == sinceHmove && clock % 228 == inLine;
    };
    if (object == M0 && when(60, 69))
      return 8;
    if (object != M0 && when(9, 18))
      return 3;
    if (object == BL && (when(54, 60) || when(54, 69)))
      return 10;
    if (object == BL && (when(21, 30) || when(18, 27)))
      return when(21, 30) ? 6 : 5;
    return clock % 228 < 68 ? 2 : clock % 228 - 64;
  }

  void move(int clock)
  {
    const int cycle = clock % 228 / 3;
    myBlankPending |= myBlanksHmove && (cycle <= 20 || cycle == 75);
    for (int object = P0; object <= BL; ++object)
      place(object,
            myPosition[object] + motionOf(cycle, myRegisters[TIARegister::HMP0 + object] >> 4));
    myFirstCopyHidden = {};
    myLastHmove = clock;
    myStarStep = -1;
  }

  void beginLine(bool movesStars)
  {
    myReflected = bit(TIARegister::CTRLPF, 0);
    myFirstCopyHidden = {};
    if (movesStars && myStarStep >= 0) {
      myStarStep = (myStarStep + 1) % 4;
      // Steps run 1, 2, 3, 0 and move the missile left by 33, 0, 17 and 18. The look is set
      // afterwards, because place clears it.
      place(M0, myPosition[M0] - std::array{18, 33, 0, 17}[myStarStep]);
      myStarLook[0] = myStarStep;
    }
  }

  bool playerAt(int i, int x) const
  {
    using namespace TIARegister;
    const uInt8 graphics = bit(VDELP0 + i, 0) ? myOldGraphics[i] : myRegisters[GRP0 + i];
    for (int offset : {0, 16, 32, 64}) {
      // Wider players start one pixel late: for a double one at 20, x = 25 gives (25 - 20 - 1) / 2
      // = column 2.
      const int column = wrap(x - myPosition[i] - offset - (scale(i) > 1)) / scale(i);
      if (column < 8 && hasCopyAt(i, offset) && !(offset == 0 && myFirstCopyHidden[i]))
        return graphics >> (bit(REFP0 + i, 3) ? column : 7 - column) & 1;
    }
    return false;
  }

  bool missileAt(int i, int x) const
  {
    using namespace TIARegister;
    // In starfield step 1 a 1-pixel missile grows to 2 and a 4-pixel one to 8; in step 2 it
    // vanishes.
    const int width = 1 << ((myRegisters[NUSIZ0 + i] >> 4 & 3) | (myStarLook[i] == 1));
    const int distance = wrap(x - myPosition[M0 + i]);
    return bit(ENAM0 + i, 1) && !bit(RESMP0 + i, 1) && myStarLook[i] != 2 &&
           hasCopyAt(i, distance / 16 * 16) && distance % 16 < width;
  }

  bool ballAt(int x) const
  {
    using namespace TIARegister;
    return (bit(VDELBL, 0) ? myOldBall : bit(ENABL, 1)) &&
           wrap(x - myPosition[BL]) < 1 << (myRegisters[CTRLPF] >> 4 & 3);
  }

  bool playfieldAt(int x) const
  {
    using namespace TIARegister;
    // Each bit covers four pixels. At x = 100, group 5 picks PF1 bit 6; reflected, 59 / 4 = 14
    // picks PF2 bit 2.
    const int group = (x >= 80 && myReflected ? 159 - x : x % 80) / 4;
    return group < 4    ? bit(PF0, 4 + group)
           : group < 12 ? bit(PF1, 11 - group)
                        : bit(PF2, group - 12);
  }

  uInt8 colourAndCollide(int x)
  {
    using namespace TIARegister;
    const bool at[] = {playerAt(0, x),  playerAt(1, x), missileAt(0, x),
                       missileAt(1, x), ballAt(x),      playfieldAt(x)};
    for (int a = P0; a <= PF; ++a) {
      for (int b = P0; at[a] && b <= PF; ++b)
        myMet[a][b] = myMet[a][b] || (at[b] && a != b);
    }

    // Later tests override earlier ones, so player 0 and its missile win, unless CTRLPF bit 2
    // keeps the playfield and ball in front.
    int reg = COLUBK;
    if (at[PF] || at[BL])
      reg = COLUPF;
    if (reg == COLUBK || !bit(CTRLPF, 2)) {
      if (at[PF] && bit(CTRLPF, 1))
        reg = x < 80 ? COLUP0 : COLUP1;
      if (at[P1] || at[M1])
        reg = COLUP1;
      if (at[P0] || at[M0])
        reg = COLUP0;
    }
    return (myRegisters[reg] & 0xFE) | myGreyBit;
  }

  // The beam passes every line, but pixels, collisions and stars exist only in the window's rows.
  void drawTo(int target)
  {
    for (; myClock < target; ++myClock) {
      const int row = myClock / 228 - myWindow.y;
      const int x = myClock % 228 - 68;
      const bool inWindow = row >= 0 && row < myWindow.height;
      if (myClock % 228 == 0)
        beginLine(inWindow && row > 0);
      const bool isBlanked = myBlankPending && x < 8;
      if (x == 7)
        myBlankPending = false;
      if (!inWindow || x < myWindow.x)
        continue;

      const uInt8 colour = bit(TIARegister::VBLANK, 1) ? 0 : colourAndCollide(x);
      if (x < myWindow.x + myWindow.width)
        pixels[row * myWindow.width + x - myWindow.x] = isBlanked ? 0 : colour;
    }
  }

  const Window myWindow;
  const bool myBlanksHmove;
  int myClock = 0;
  uInt8 myRegisters[64] = {};
  uInt8 myOldGraphics[2] = {};
  bool myOldBall = false;
  int myPosition[5] = {};
  std::array<bool, 2> myFirstCopyHidden = {};
  std::array<std::array<bool, 6>, 6> myMet = {};
  bool myReflected = false;
  bool myBlankPending = false;
  bool myGreyBit = false;
  int myLastHmove = 0;
  int myStarStep = -1;    // -1 while the starfield is off
  int myStarLook[2] = {}; // the starfield step that decides how a missile looks just now
};

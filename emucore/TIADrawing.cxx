// The TIA's drawing: which mask each object uses, and the catch-up that turns masks into pixels.

#include <algorithm>
#include <cstring>

#include "emucore/TIA.hxx"

namespace {

constexpr int hmoveBlankPixels = 8;

// How far missile 0 moves left on successive lines of the starfield effect.
const uInt8 starfieldSteps[4] = {18, 33, 0, 17};

// Through memcpy, which compiles to a word access that is safe at any alignment.
uInt32 fourAt(const uInt8* bytes)
{
  uInt32 word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

void storeFour(uInt8* bytes, uInt32 word)
{
  std::memcpy(bytes, &word, sizeof word);
}

} // namespace

void TIA::selectPlayerMask(int i, bool hideFirstCopy)
{
  myPlayerMask[i] = &playerMasks[hideFirstCopy][myNusiz[i] & 7][pixelsPerLine - myPosition[P0 + i]];
}

void TIA::selectMissileMask(int i, int extraWidthBits)
{
  const int width = (myNusiz[i] >> 4 & 3) | extraWidthBits;
  myMissileMask[i] = &missileMasks[myNusiz[i] & 7][width][pixelsPerLine - myPosition[M0 + i]];
}

void TIA::selectBallMask()
{
  myBallMask = &ballMasks[myCtrlpf >> 4 & 3][pixelsPerLine - myPosition[BL]];
}

void TIA::selectPlayfieldMask()
{
  myPlayfieldMask = playfieldMasks[myCtrlpf & 1];
}

void TIA::selectMovableMasks()
{
  for (int i : {0, 1}) {
    selectPlayerMask(i);
    selectMissileMask(i);
  }
  selectBallMask();
}

// A new line takes up a late change of reflection, and shows the copies that a reset had hidden.
void TIA::selectLineStartMasks()
{
  selectPlayfieldMask();
  selectPlayerMask(0);
  selectPlayerMask(1);
}

void TIA::catchUp(int targetClock)
{
  const int endClock = std::min(targetClock, myDisplayEndClock);
  if (myDrawnToClock == myDisplayStartClock && myDrawnToClock < endClock)
    enterWindow();
  while (myDrawnToClock < endClock) {
    const int wanted = endClock - myDrawnToClock;
    const int clocks = std::min(wanted, myLineClocksLeft);
    drawStretch(clocksPerLine - myLineClocksLeft, clocks);
    myDrawnToClock += clocks;
    myLineClocksLeft -= clocks;
    if (wanted > clocks)
      finishLine();
  }
}

// The lines outside the window are not drawn, so what would have ended with them ends here.
void TIA::enterWindow()
{
  selectLineStartMasks();
  // Of the HMOVEs above, only one on the very last cycle blanks this line.
  if (myLastHmoveClock < myDisplayStartClock - clocksPerCycle)
    myHmoveBlankPending = false;
}

// Draws some clocks of one line. Those left of the window are skipped, collisions and all.
void TIA::drawStretch(int firstClock, int clocks)
{
  const int first = std::max(firstClock - blankClocks, myWindowX);
  const int end = firstClock + clocks - blankClocks;
  uInt8* const start = myDrawPosition;
  if (end > first)
    drawSpan(end - first, first);

  // Blanked afterwards, because these pixels still cause collisions.
  if (myHmoveBlankPending && first < hmoveBlankPixels) {
    std::memset(start, 0, hmoveBlankPixels - first);
    myHmoveBlankPending = end < hmoveBlankPixels;
  }
}

void TIA::finishLine()
{
  myLineClocksLeft = clocksPerLine;
  // Back over the pixels right of the window, which the next row overwrites.
  myDrawPosition -= pixelsPerLine - myWindowX - myWindowWidth;

  selectLineStartMasks();
  if (myStarfieldOn)
    stepStarfield();
}

void TIA::stepStarfield()
{
  myStarfieldStep = (myStarfieldStep + 1) % 4;
  myPosition[M0] = wrapPosition(myPosition[M0] - starfieldSteps[myStarfieldStep]);
  if (myStarfieldStep == 2)
    myMissileMask[0] = emptyMask.data();
  else
    selectMissileMask(0, myStarfieldStep == 1);
}

// The drawing loop for one combination of movable objects; the tests for the others compile away.
// It goes by playfield pixels, which are four wide, and stores one in a single word unless a
// movable object touches it.
template <uInt8 Movables>
void TIA::drawObjects(int x, const int end)
{
  // In locals, because the compiler must assume that storing a pixel changes any member.
  const uInt8* const player0 = myPlayerMask[0];
  const uInt8* const player1 = myPlayerMask[1];
  const uInt8* const missile0 = myMissileMask[0];
  const uInt8* const missile1 = myMissileMask[1];
  const uInt8* const ball = myBallMask;
  const uInt32* const playfieldMask = myPlayfieldMask;
  const uInt32 graphics0 = myShownGraphics[0] * 0x01010101u;
  const uInt32 graphics1 = myShownGraphics[1] * 0x01010101u;
  const uInt32 playfield = (myObjectBits & PFBit) ? myPlayfield : 0;
  const uInt8 scorePriority = myScorePriority;
  uInt8* out = myDrawPosition;
  uInt32 collisions = 0;

  // The movable objects that show in what `look` reads of their masks.
  const auto movablesIn = [&](auto look) {
    return ((Movables & P0Bit) && (look(player0) & graphics0) ? P0Bit : 0) |
           ((Movables & P1Bit) && (look(player1) & graphics1) ? P1Bit : 0) |
           ((Movables & M0Bit) && look(missile0) ? M0Bit : 0) |
           ((Movables & M1Bit) && look(missile1) ? M1Bit : 0) |
           ((Movables & BLBit) && look(ball) ? BLBit : 0);
  };
  const auto fourPixels = [&x](const uInt8* mask) { return fourAt(mask + x); };
  const auto onePixel = [&x](const uInt8* mask) { return mask[x]; };

  while (x < end) {
    const Colour* const choice = &myColourChoice[x >= pixelsPerLine / 2][scorePriority];
    const int background = (playfield & playfieldMask[x]) ? PFBit : 0;
    const int groupEnd = std::min((x | 3) + 1, end);

    if (groupEnd - x == 4 && !movablesIn(fourPixels)) {
      storeFour(out, myColours[choice[background]]);
      out += 4;
      x += 4;
      continue;
    }
    for (; x < groupEnd; ++x) {
      const int objects = background | movablesIn(onePixel);
      *out++ = myColours[choice[objects]];
      collisions |= collisionBits[objects];
    }
  }
  myCollisions |= collisions;
}

template <std::size_t... Movables>
constexpr auto TIA::objectDrawers(std::index_sequence<Movables...>)
{
  return std::array{&TIA::drawObjects<Movables>...};
}

void TIA::drawSpan(int count, int firstPixel)
{
  static constexpr auto drawers = objectDrawers(std::make_index_sequence<movableBits + 1>());

  if (myVblank & 0x02)
    std::memset(myDrawPosition, 0, count);
  else if (myObjectBits == 0)
    std::memset(myDrawPosition, myColours[BackgroundColour] & 0xFF, count);
  else
    (this->*drawers[myObjectBits & movableBits])(firstPixel, firstPixel + count);
  myDrawPosition += count;
}

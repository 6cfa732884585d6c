/*
 * Runs the processor a frame at a time and keeps the clock stamps and pixel position that drawing
 * works from. update() starts a frame if none is under way and executes a bounded number of
 * instructions; endFrame() stops the processor and clears myFrameInProgress. The stamps are
 * relative to the system's cycle count, so rebaseCycles() moves them whenever that restarts, as it
 * does at each new frame. A load checks the beam stamps against each other and then works out the
 * pixel position from them.
 */
#include "emucore/TIA.hxx"

#include <algorithm>
#include <cstring>

#include "emucore/Console.hxx"
#include "emucore/CycleStamp.hxx"
#include "emucore/M6502.hxx"
#include "emucore/Settings.hxx"
#include "emucore/Sound.hxx"
#include "emucore/StateRecord.hxx"
#include "emucore/TIAPalettes.hxx"

namespace {

// Bounds the time one update can take; a frame that needs more is finished by the next.
constexpr uInt32 instructionsPerUpdate = 25000;

constexpr int minReportedHeight = 190;
constexpr int ntscLineLimit = 290;
constexpr int palLineLimit = 342;

// Far past the line limits, where no frame reaches, yet small enough to count in clocks.
constexpr int maxWindowY = 1000;

} // namespace

TIA::TIA(const Console& console, Settings& settings) : myConsole(console), mySettings(settings)
{
  buildTables();
  for (int half : {0, 1}) {
    for (int pixelBits = 0; pixelBits < 256; ++pixelBits)
      myColourChoice[half][pixelBits] = colourAt(half, pixelBits);
  }
  clearRegisters();
}

void TIA::reset()
{
  mySound->reset();
  std::memset(myFrameBuffers, 0, sizeof myFrameBuffers);
  // Sets the display offsets that startDrawingAt uses, so it has to come first.
  readDisplayProperties();
  startDrawingAt(clockNow());
  myVsyncEndClock = noVsync;
  myLastFrameLines = myFrameLine = 0;
  clearRegisters();
}

void TIA::rebaseCycles()
{
  const uInt32 cycles = mySystem->cycleCount();
  // The cycle count can restart before there is a sound, for instance during install().
  if (mySound)
    mySound->shiftCycleBase(-cycles);
  myPotsReleasedCycle = rebasedStamp(myPotsReleasedCycle, cycles);

  // There are clocksPerCycle clocks to a cycle; the product is formed in 64 bits so that a large
  // cycle count cannot overflow it.
  const Int64 clocks = Int64(clocksPerCycle) * cycles;
  for (int* stamp : {&myFrameStartClock, &myDisplayStartClock, &myDisplayEndClock, &myDrawnToClock,
                     &myLastHmoveClock})
    *stamp = rebasedStamp(*stamp, clocks);
  // noVsync is a marker, not a time, and must not be shifted.
  if (myVsyncEndClock != noVsync)
    myVsyncEndClock = rebasedStamp(myVsyncEndClock, clocks);
}

// The chip is selected by A7 and A12 both low.
void TIA::install(System& system)
{
  // Set first, because restartCycleCount() calls back into rebaseCycles(), which reads it.
  mySystem = &system;
  system.restartCycleCount();
  for (uInt32 address = 0; address < 0x2000; address += system.pageOffsetMask() + 1) {
    if ((address & 0x1080) == 0)
      system.setPageAccess(address >> system.pageBits(), {nullptr, nullptr, this});
  }
}

bool TIA::save(Serializer& out)
{
  return StateRecord::save(out, name(), [this](StateRecord& record) { listState(record); });
}

bool TIA::load(Deserializer& in)
{
  return StateRecord::load(in, name(), [this](StateRecord& record) { listState(record); });
}

void TIA::update()
{
  if (!myFrameInProgress)
    startFrame();

  myFrameInProgress = true;
  mySystem->processor()->execute(instructionsPerUpdate);
  myFrameLine = scanlines();

  if (!myFrameInProgress)
    myLastFrameLines = myFrameLine;
  else if (!myFrameDimmed)
    dimUndrawnRows();
  // Once dimmed, a frame is not dimmed again while it stays unfinished; a second pass would halve
  // the greys again, from 14 to 7 to 3.
  myFrameDimmed = myFrameInProgress;
}

const uInt32* TIA::palette() const
{
  return tiaPalette(mySettings.lookupString("palette"),
                    myConsole.properties().get(DisplayFormat) == "PAL");
}

void TIA::readDisplayProperties()
{
  const Properties& properties = myConsole.properties();

  myWindowX = properties.getInt(DisplayXStart);
  myWindowWidth = properties.getInt(DisplayWidth);
  // Subtracting keeps the check free of the overflow that myWindowX + myWindowWidth could suffer
  // with huge values. A window that does not fit the line is replaced by the full line.
  if (myWindowX < 0 || myWindowWidth < 0 || myWindowWidth > pixelsPerLine - myWindowX) {
    myWindowX = 0;
    myWindowWidth = pixelsPerLine;
  }

  myWindowY = std::clamp(properties.getInt(DisplayYStart), 0, maxWindowY);
  myDrawnHeight = std::clamp(properties.getInt(DisplayHeight), 0, maxHeight);
  myWindowHeight = std::max(myDrawnHeight, minReportedHeight);
  myDisplayStartOffset = clocksPerLine * myWindowY;
  myDisplayEndOffset = clocksPerLine * (myWindowY + myDrawnHeight);

  myHmoveBlanksAllowed = properties.get(EmulationHmoveBlanks) == "YES";
  myColourLoss = properties.get(DisplayFormat) == "PAL";
  myLineLimit = myColourLoss ? palLineLimit : ntscLineLimit;
}

void TIA::clearRegisters()
{
  myObjectBits = myVsync = myVblank = myScorePriority = myCtrlpf = 0;
  myNusiz = myGraphics = myDelayedGraphics = myShownGraphics = {};
  myReflect = myMissileOn = myMissileLocked = {};
  myBallOn = myDelayedBallOn = false;
  myColours = {};
  myPlayfield = 0;
  myMotion = {};
  myVerticalDelay = {};
  myCollisions = 0;
  myPosition = {};

  myPotsReleasedCycle = myLastHmoveClock = myStarfieldStep = 0;
  myPotsGrounded = myHmoveBlankPending = myStarfieldOn = false;

  enableObjects(true);
  selectMovableMasks();
  selectPlayfieldMask();
}

// The new frame begins at the start of the line in which the old one ended.
void TIA::startFrame()
{
  // Read before the count restarts. A frame that ended 30 clocks into a line gives the next one
  // the start clock -30, so clock 0 falls 30 clocks into its first line.
  const int clocksIntoLine = clockInLine();
  std::swap(myFramePixels, myPriorFramePixels);
  mySystem->restartCycleCount();
  startDrawingAt(-clocksIntoLine);

  if (myColourLoss) {
    // Replaces the lowest bit in each of the colour's four bytes. With a loss bit of 1, 0x0E0E0E0E
    // becomes 0x0F0F0F0F; with 0 it stays as it is.
    for (uInt32& colour : myColours)
      colour = (colour & 0xFEFEFEFE) | colourLossBit() * 0x01010101;
  }
  myFrameDimmed = false;
}

void TIA::startDrawingAt(int frameStartClock)
{
  myFrameStartClock = frameStartClock;
  myDisplayStartClock = myDrawnToClock = frameStartClock + myDisplayStartOffset;
  myDisplayEndClock = frameStartClock + myDisplayEndOffset;
  myLineClocksLeft = clocksPerLine;
  myDrawPosition = myFramePixels;
}

void TIA::endFrame()
{
  mySystem->processor()->stop();
  myFrameInProgress = false;
}

// The rows below the beam still hold an older frame; dark grey shows that they are not current.
void TIA::dimUndrawnRows()
{
  const int firstRow = std::clamp(myFrameLine - myWindowY, 0, myDrawnHeight);
  for (int i = firstRow * myWindowWidth; i < myDrawnHeight * myWindowWidth; ++i)
    myFramePixels[i] = (myFramePixels[i] & 0x0F) >> 1;
}

void TIA::listState(StateRecord& record)
{
  listBeamState(record);
  listRegisterState(record);
  record.field(myLastHmoveClock);
  record.field(myHmoveBlankPending);
  record.field(myStarfieldOn);
  record.field(myStarfieldStep, 0, 3);
  record.field(myPotsGrounded);
  record.field(myPotsReleasedCycle);
  record.nested(*mySound);

  if (record.isRestoring())
    resumeAfterLoad();
}

void TIA::listBeamState(StateRecord& record)
{
  record.field(myFrameStartClock);
  // Widened to 64 bits, so that sums and differences of damaged values cannot overflow before they
  // are checked.
  const Int64 start = record.field(myDisplayStartClock);
  const Int64 end = record.field(myDisplayEndClock);
  const Int64 drawnTo = record.field(myDrawnToClock);
  const Int64 lineEnd = drawnTo + record.field(myLineClocksLeft, 0, clocksPerLine);

  // These four decide where pixels are stored: they must agree, and fit the frame buffer.
  record.require(start <= drawnTo && drawnTo <= end && end - start <= clocksPerLine * maxHeight);
  // The line being drawn has to end a whole number of lines after the display start, and at least
  // one.
  record.require(lineEnd > start && (lineEnd - start) % clocksPerLine == 0);

  record.field(myLastFrameLines);
  record.field(myFrameLine);
  record.field(myVsyncEndClock);
}

void TIA::listRegisterState(StateRecord& record)
{
  record.field(myObjectBits, 0, movableBits | PFBit);
  record.field(myVsync);
  record.field(myVblank);
  record.fields(myNusiz);
  for (Colour colour : {Player0Colour, Player1Colour, PlayfieldColour, BackgroundColour})
    record.field(myColours[colour]);
  record.field(myCtrlpf);
  // Checked as a mask: no bit other than these two may be set.
  record.require((record.field(myScorePriority) & ~(ScoreBit | PriorityBit)) == 0);
  record.fields(myReflect);
  record.field(myPlayfield);
  record.fields(myGraphics);
  record.fields(myDelayedGraphics);
  record.fields(myMissileOn);
  record.field(myBallOn);
  record.field(myDelayedBallOn);
  record.fields(myMotion, 0, 15);
  record.fields(myVerticalDelay);
  record.fields(myMissileLocked);
  record.field(myCollisions);
  record.fields(myPosition, 0, pixelsPerLine - 1);
  record.fields(myShownGraphics);
}

void TIA::resumeAfterLoad()
{
  enableObjects(true);
  selectMovableMasks();
  selectPlayfieldMask();

  // A frame begun before the load has nothing to do with the restored machine: the next update
  // starts a new one. Register accesses until then still draw, so the position follows the clocks.
  myFrameInProgress = false;
  // If drawing has reached 2.5 lines after the start and half a line is left, the sum is 3 lines
  // and the row is 2.
  const int row = (myDrawnToClock - myDisplayStartClock + myLineClocksLeft) / clocksPerLine - 1;
  // The pixels are the last part of a line, so ahead of them, or left of the window, the
  // difference is negative and the column is 0.
  const int column = std::max(pixelsPerLine - myLineClocksLeft - myWindowX, 0);
  myDrawPosition = myFramePixels + row * myWindowWidth + column;
}

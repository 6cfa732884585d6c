#pragma once

#include <array>
#include <utility>

#include "emucore/Control.hxx"
#include "emucore/Device.hxx"
#include "emucore/MediaSrc.hxx"
#include "emucore/System.hxx"

class Console;
class Settings;
class StateRecord;

// The television interface chip. It turns the game's register writes into a picture, passes the
// audio registers on to the sound output, and answers for collisions, triggers and paddles. The
// System owns it.
//
// Time is in colour clocks, three to a processor cycle. The picture is drawn lazily: each register
// access first draws everything up to its own clock with the old register values.
//
// TIA.cxx has the frame cycle and the state record, TIARegisters.cxx the reads and writes,
// TIADrawing.cxx the drawing, and TIAMasks.cxx the tables that drawing looks pixels up in.
class TIA : public Device, public MediaSource
{
public:
  enum Object
  {
    P0,
    P1,
    M0,
    M1,
    BL,
    PF
  };

  TIA(const Console& console, Settings& settings);

  const char* name() const override { return "TIA"; }
  void reset() override;
  void rebaseCycles() override;
  void install(System& system) override;
  bool save(Serializer& out) override;
  bool load(Deserializer& in) override;
  uInt8 peek(uInt16 address) override;
  void poke(uInt16 address, uInt8 value) override;

  void update() override;
  const uInt8* framePixels() const override { return myFramePixels; }
  const uInt8* priorFramePixels() const override { return myPriorFramePixels; }
  const uInt32* palette() const override;
  uInt32 height() const override { return myWindowHeight; }
  uInt32 width() const override { return myWindowWidth; }
  uInt32 scanlines() const override { return clocksIntoFrame() / clocksPerLine; }
  void attachSound(Sound& sound) override { mySound = &sound; }

  // The lines of the last frame that was completed.
  int lastFrameLines() const { return myLastFrameLines; }

  // Display switches by Object. One takes effect when the game next writes that object's graphics.
  void enableObjects(bool on) { myObjectEnabled.fill(on); }
  bool toggleObject(int n)
  {
    ALWAYS_ASSERT(n >= P0 && n <= PF);
    return myObjectEnabled[n] = !myObjectEnabled[n];
  }

private:
  static constexpr int clocksPerCycle = 3;
  static constexpr int cyclesPerLine = 76;
  static constexpr int clocksPerLine = 228;
  static constexpr int blankClocks = 68; // the horizontal blank that begins each line
  static constexpr int pixelsPerLine = 160;
  static constexpr int maxHeight = 300;
  static constexpr int noVsync = 0x7FFFFFFF;

  // What is at a pixel. Together these index myColourChoice.
  enum PixelBit : uInt8
  {
    P0Bit = 0x01,
    M0Bit = 0x02,
    P1Bit = 0x04,
    M1Bit = 0x08,
    BLBit = 0x10,
    PFBit = 0x20,
    ScoreBit = 0x40,
    PriorityBit = 0x80
  };
  static constexpr uInt8 movableBits = P0Bit | M0Bit | P1Bit | M1Bit | BLBit;

  enum Colour : uInt8
  {
    BackgroundColour,
    PlayfieldColour,
    Player0Colour,
    Player1Colour
  };

  // What a player reset does to the copies of the player, by where in them it falls.
  enum ResetTiming : Int8
  {
    JustBeforeCopy = -1,
    BetweenCopies = 0,
    DuringCopy = 1
  };

  // An object's mask by distance from its position, twice over: from element 160 - position on,
  // it is the mask of the line's pixels, wrap-around included.
  using MaskRow = std::array<uInt8, 2 * pixelsPerLine>;

  // The clock arithmetic wraps instead of overflowing: a crashed game never ends its frame, and so
  // never restarts the cycle count.
  uInt32 clockNow() const { return clocksPerCycle * mySystem->cycleCount(); }
  uInt32 clocksIntoFrame() const { return clockNow() - myFrameStartClock; }
  int clockInLine() const { return clocksIntoFrame() % clocksPerLine; }
  uInt32 clocksSinceHmove() const { return clockNow() - myLastHmoveClock; }

  static int wrapPosition(int position) { return (position + pixelsPerLine) % pixelsPerLine; }

  // TIA.cxx
  void readDisplayProperties();
  void clearRegisters();
  void startFrame();
  void startDrawingAt(int frameStartClock);
  void endFrame();
  void dimUndrawnRows();
  uInt8 colourLossBit() const { return myColourLoss ? myLastFrameLines & 1 : 0; }
  void listState(StateRecord& record);
  void listBeamState(StateRecord& record);
  void listRegisterState(StateRecord& record);
  void resumeAfterLoad();

  // TIARegisters.cxx
  uInt8 readPot(Controller::Port port, Controller::Pot pot) const;
  uInt8 readTrigger(Controller::Port port) const;
  int delayOfWrite(int reg) const;
  void writeRegister(int reg, uInt8 value);
  void writeVsync(uInt8 value);
  void writeVblank(uInt8 value);
  void waitForLineEnd();
  void writeNusiz(int i, uInt8 value);
  void writeColour(Colour colour, uInt8 value);
  void writeCtrlpf(uInt8 value);
  void writeReflect(int i, uInt8 value);
  void writePlayfield(uInt32 field, uInt32 bits);
  void writeGraphics(int i, uInt8 value);
  void writeMissileEnable(int i, uInt8 value);
  void writeBallEnable(uInt8 value);
  void writeMotion(Object object, uInt8 value);
  void writeVerticalDelay(int i, uInt8 value);
  void writeMissileLock(int i, uInt8 value);
  void resetPlayer(int i);
  void resetMissile(int i);
  void resetBall();
  int positionAfterReset(Object object) const;
  void applyMotion();
  void setObjectBit(uInt8 bit, bool present);
  void refreshPlayer(int i);
  void refreshMissile(int i);
  void refreshBall();

  // TIADrawing.cxx
  void selectPlayerMask(int i, bool hideFirstCopy = false);
  void selectMissileMask(int i, int extraWidthBits = 0);
  void selectBallMask();
  void selectPlayfieldMask();
  void selectMovableMasks();
  void selectLineStartMasks();
  void catchUp(int targetClock);
  void enterWindow();
  void drawStretch(int firstClock, int clocks);
  void finishLine();
  void stepStarfield();
  void drawSpan(int count, int firstPixel);
  template <uInt8 Movables>
  void drawObjects(int x, int end);
  template <std::size_t... Movables>
  static constexpr auto objectDrawers(std::index_sequence<Movables...>);

  // TIAMasks.cxx
  static void buildTables();
  static void buildBallMasks();
  static void buildMissileMasks();
  static void buildPlayerMasks();
  static void buildPlayfieldMasks();
  static void buildCollisionTable();
  static void buildReflectTable();
  static void computePlayerPositionResetWhenTable();
  static Colour colourAt(bool rightHalf, uInt8 pixelBits);

  static MaskRow ballMasks[4];                    // [width]
  static MaskRow missileMasks[8][4];              // [NUSIZ mode][width]
  static MaskRow playerMasks[2][8];               // [first copy hidden][NUSIZ mode]
  static uInt32 playfieldMasks[2][pixelsPerLine]; // [reflected][pixel]
  static const MaskRow emptyMask;
  static uInt16 collisionBits[64]; // [objects at a pixel]
  static uInt8 bitReverse[256];
  static ResetTiming positionResetWhen[8][pixelsPerLine]; // [NUSIZ mode][distance moved]
  static const Int8 motionTable[cyclesPerLine][16];       // [cycle of the HMOVE][motion value]

  const Console& myConsole;
  Settings& mySettings;
  Sound* mySound = nullptr;
  bool myColourLoss = false; // a PAL television shows a frame after an odd line count in grey
  bool myFrameInProgress = false;

  uInt8 myFrameBuffers[2][pixelsPerLine * maxHeight] = {};
  uInt8* myFramePixels = myFrameBuffers[0];
  uInt8* myPriorFramePixels = myFrameBuffers[1];
  uInt8* myDrawPosition = myFramePixels;

  // The part of the frame that is stored.
  int myWindowX = 0;
  int myWindowWidth = pixelsPerLine;
  int myWindowY = 0;
  int myWindowHeight = 0; // as reported, which may be more than is drawn
  int myDrawnHeight = 0;
  int myDisplayStartOffset = 0;
  int myDisplayEndOffset = 0;

  int myFrameStartClock = 0;
  int myDisplayStartClock = 0;
  int myDisplayEndClock = 0;
  int myDrawnToClock = 0;
  int myLineClocksLeft = clocksPerLine; // 0 at a line's very end, until drawing moves past it
  int myLastFrameLines = 0;
  int myFrameLine = 0;
  int myLineLimit = 262;
  int myVsyncEndClock = noVsync;

  uInt8 myObjectBits = 0; // the objects that can show at all
  uInt8 myVsync = 0;
  uInt8 myVblank = 0;
  std::array<uInt8, 2> myNusiz = {};
  uInt8 myScorePriority = 0;
  std::array<uInt32, 4> myColours = {}; // by Colour, repeated in each byte: four pixels' worth
  Colour myColourChoice[2][256];        // [right half][PixelBits]
  uInt8 myCtrlpf = 0;
  std::array<bool, 2> myReflect = {};
  uInt32 myPlayfield = 0; // bits 0-3 from PF0, 4-11 from PF1, 12-19 from PF2
  std::array<uInt8, 2> myGraphics = {};
  std::array<uInt8, 2> myDelayedGraphics = {};
  std::array<bool, 2> myMissileOn = {};
  bool myBallOn = false;
  bool myDelayedBallOn = false;
  std::array<Int8, 5> myMotion = {};
  std::array<bool, 3> myVerticalDelay = {}; // the players, then the ball
  std::array<bool, 2> myMissileLocked = {};
  uInt16 myCollisions = 0;
  std::array<Int16, 5> myPosition = {};
  std::array<uInt8, 2> myShownGraphics = {};

  // Element x of each is the object's mask at pixel x.
  const uInt8* myBallMask = nullptr;
  const uInt8* myMissileMask[2] = {};
  const uInt8* myPlayerMask[2] = {};
  const uInt32* myPlayfieldMask = nullptr;

  int myPotsReleasedCycle = 0; // in processor cycles, unlike the other stamps
  bool myPotsGrounded = false;
  int myLastHmoveClock = 0;
  bool myHmoveBlankPending = false;
  bool myHmoveBlanksAllowed = false;
  bool myStarfieldOn = false;
  int myStarfieldStep = 0;
  std::array<bool, 6> myObjectEnabled = {};
  bool myFrameDimmed = false;
};

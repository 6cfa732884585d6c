#pragma once

#include <SDL.h>
#include <array>

#include "emucore/PictureOutput.hxx"

class OSystem;

// The picture output and the driver of each frame. It keeps the palette in the screen's format and
// paces the main loop; a subclass does the drawing. The OSystem owns it.
class FrameBuffer : public PictureOutput
{
public:
  explicit FrameBuffer(OSystem* host) : myHost(host) {}

  // One pass of the main loop: input, one frame of the machine, drawing, pacing, showing.
  void update();

  // Waits for the frame's turn, and counts it for the frame-rate line.
  void paceAndCount();

  void setup(const std::string& title, uInt32 width, uInt32 height, bool useAspect) override;
  void loadPalette(const uInt32* palette) override;
  void announce(const std::string& text, int = 7, int = 260) override;
  void refreshPalette();
  void gameStarted() {}
  void redrawIfPending();

  // Mode 0 chooses the zoom `value`; 1 and -1 step to the next and the previous one.
  void stepZoom(int mode, Int8 value);
  void applyFullscreen(bool on);
  void flipFullscreen();

  // A colour index is a palette entry, 0 to 255, or an interface colour, 256 to 262.
  void drawBevelBox(int x, int y, int w, int h, int colorA, int colorB);
  void drawOutlineBox(int x, int y, int w, int h, int color, int style); // 0 solid, 1 dashed

  // The afterglow of two brightnesses: most of the way from the darker to the brighter.
  uInt8 blendChannel(uInt8 a, uInt8 b) const;

  virtual uInt32 largestZoom() { return 1; }
  virtual bool startVideo() = 0;
  virtual int rendererKind() = 0;
  virtual void applyAspect() = 0;
  virtual bool attachScreen() = 0;
  virtual void spareHookA() = 0;
  virtual void spareHookB() = 0;
  virtual void spareHookC() = 0;
  virtual void drawMachineFrame() = 0;

  // Writes the console's frame with every pixel doubled in width. Of a frame taller than the screen
  // only the middle is written. Each row of the destination must begin on a 32-bit boundary.
  virtual void convertFrame(uInt32 pitch, uInt16* destination) = 0;

  virtual void copyRowRGB(int row, uInt8* out) = 0;
  virtual uInt32 mapColor(uInt8 r, uInt8 g, uInt8 b) = 0;
  virtual void horizontalLine(int x, int y, int x2, int color) = 0;
  virtual void verticalLine(int x, int y, int y2, int color) = 0;
  virtual void fillBox(int x, int y, int w, int h, int color) = 0;

  // Each row is eight pixels, a nibble each, the leftmost in the top bits.
  virtual void drawNibbleBitmap(const uInt32* rows, int x, int y, int color, int height) = 0;

  virtual void toFrameCoords(uInt32& x, uInt32& y) = 0;
  virtual void markDirty(int x, int y, int w, int h) = 0;
  virtual void clearScreen() = 0;

  bool myRedrawNeeded = true;

protected:
  static constexpr int paletteSize = 256;

  // Black for an index that names no colour.
  uInt32 colorOf(int index) const;

  OSystem* const myHost;
  SDL_Rect myBaseSize = {};
  SDL_Rect myOutputRect = {};
  SDL_Rect myPictureRect = {};
  SDL_Rect myHostScreenSize = {};
  SDL_Surface* myTargetSurface = nullptr; // the front end's
  uInt32 myVideoFlags = 0;
  std::array<uInt32, paletteSize> myColors = {};
  std::array<uInt32, paletteSize> myPixelPairs = {}; // each colour's 16 bits, twice
  std::array<uInt32, 7> myGuiColors = {};
  uInt16 myBlendTable[paletteSize][paletteSize] = {};
  uInt32 myZoom = 2;
  uInt32 myZoomLimit = 2;
  float myAspectFactor = 1;

private:
  void runMachine();
  void drawOverlays();
  int speedLimit() const;
  uInt32 waitForTurn(uInt32 now, uInt32 framesPerSecond);
  void countFrame(uInt32 now);
  void reattachScreen();

  bool myDirtyRectsWanted = false;
  const int myBlendPercent = 77;
  int myPendingRedraws = 0;

  uInt32 myFrameDeadline = 1; // in ticks
  uInt32 myStepRemainder = 0; // what whole milliseconds left over, in 1/limit ms
  uInt32 myMeterDeadline = 0;
  int myMeteredFrames = 0;
};

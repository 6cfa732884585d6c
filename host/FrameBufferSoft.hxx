#pragma once

#include <vector>

#include "host/FrameBuffer.hxx"

class MediaSource;

// Draws in software, into the front end's screen surface.
class FrameBufferSoft : public FrameBuffer
{
public:
  using FrameBuffer::FrameBuffer;

  bool startVideo() override;
  int rendererKind() override { return 0; }
  void applyAspect() override { myAspectFactor = 1; }
  bool attachScreen() override;
  void spareHookA() override {}
  void spareHookB() override {}
  void spareHookC() override {}
  void drawMachineFrame() override;
  void convertFrame(uInt32 pitch, uInt16* destination) override;
  void copyRowRGB(int row, uInt8* out) override;
  uInt32 mapColor(uInt8 r, uInt8 g, uInt8 b) override;
  void horizontalLine(int x, int y, int x2, int color) override;
  void verticalLine(int x, int y, int y2, int color) override;
  void fillBox(int x, int y, int w, int h, int color) override;
  void drawNibbleBitmap(const uInt32* rows, int x, int y, int color, int height) override;
  void toFrameCoords(uInt32& x, uInt32& y) override;
  void markDirty(int x, int y, int w, int h) override;
  void clearScreen() override;

  // The afterglow is the player's choice, as a flicker mode, not the game's.
  void usePhosphor(bool) override {}

private:
  // Null while there is nothing to draw, or no screen to draw it for.
  const MediaSource* drawableSource() const;

  std::vector<SDL_Rect> myRectListA;
  std::vector<SDL_Rect> myRectListB; // what markDirty() collects
  uInt32 myRowPixels = 0;
};

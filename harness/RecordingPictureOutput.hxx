/*
 * Keeps the latest size, phosphor setting and palette it is given, and collects announced messages
 * in order.
 */
#pragma once

#include <vector>

#include "emucore/PictureOutput.hxx"

// A picture output without a screen, which remembers what it was told.
class RecordingPictureOutput : public PictureOutput
{
public:
  void setup(const std::string&, uInt32 newWidth, uInt32 newHeight, bool) override
  {
    width = newWidth;
    height = newHeight;
  }

  void usePhosphor(bool on) override { phosphor = on; }
  // Only the pointer is kept, so the caller's table must outlive its use here.
  void loadPalette(const uInt32* colours) override { palette = colours; }
  void announce(const std::string& text, int, int) override { messages.push_back(text); }

  uInt32 width = 0;
  uInt32 height = 0;
  bool phosphor = false;
  const uInt32* palette = nullptr;
  std::vector<std::string> messages;
};

#pragma once

#include <string>

#include "common/NonCopyable.hxx"
#include "common/Types.hxx"

// The host's picture output, as far as the Console uses it. The host owns it.
class PictureOutput : private NonCopyable
{
public:
  virtual ~PictureOutput() = default;

  // Prepares for a picture of that many screen pixels.
  virtual void setup(const std::string& title, uInt32 width, uInt32 height, bool useAspect) = 0;

  // Whether each frame is blended with the one before, as a television's afterglow does.
  virtual void usePhosphor(bool on) = 0;

  // 256 colours, each 0x00RRGGBB.
  virtual void loadPalette(const uInt32* palette) = 0;

  // An on-screen message, with two numbers that tell the output how to place it.
  virtual void announce(const std::string& text, int, int) = 0;
};

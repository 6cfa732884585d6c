#pragma once

#include "common/Types.hxx"

class Sound;

// A console's picture source, as the host's frame driver sees it.
class MediaSource
{
public:
  MediaSource() = default;
  MediaSource(const MediaSource&) = delete;
  MediaSource& operator=(const MediaSource&) = delete;
  virtual ~MediaSource() = default;

  // Runs the machine until a frame is complete, or for as long as one call may take.
  virtual void update() = 0;

  // height() rows of width() palette indices: hue in bits 4-7, luminance in bits 1-3.
  virtual const uInt8* framePixels() const = 0;
  virtual const uInt8* priorFramePixels() const = 0;

  // 256 colours, each 0x00RRGGBB.
  virtual const uInt32* palette() const = 0;

  virtual uInt32 height() const = 0;
  virtual uInt32 width() const = 0;

  // The lines of the current frame so far.
  virtual uInt32 scanlines() const = 0;

  virtual void attachSound(Sound& sound) = 0;
};

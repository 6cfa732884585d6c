#pragma once

#include "common/NonCopyable.hxx"
#include "common/Types.hxx"

class Deserializer;
class Serializer;

// The host's sound output, which plays the TIA's audio register writes. The host owns it.
class Sound : private NonCopyable
{
public:
  virtual ~Sound() = default;

  // Whether an output device is wanted at all.
  virtual void enable(bool on) = 0;

  // Moves the cycle stamp of the last write along when the system cycle count restarts.
  virtual void shiftCycleBase(int delta) = 0;

  // 1 or 2; other values are ignored.
  virtual void setChannelCount(uInt32 channels) = 0;

  // The emulated machine's frame rate, which scales the time between writes.
  virtual void changeFrameRate(uInt32 fps) = 0;

  virtual void open() = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  virtual void mute(bool on) = 0;

  // Drops the queued writes and restarts the time base.
  virtual void reset() = 0;

  // A write to one of the audio registers 0x15 to 0x1A, at that system cycle.
  virtual void set(uInt16 address, uInt8 value, int cycle) = 0;

  virtual void setVolumeLevel(uInt32 percent) = 0;
  virtual void stepVolume(int direction) = 0;

  // The record that ends the TIA's. Write these two with StateRecord, as for a Device.
  virtual bool load(Deserializer& in) = 0;
  virtual bool save(Serializer& out) = 0;
};

#pragma once

#include "common/Types.hxx"

// The TIA's two sound channels, rendered as unsigned 8-bit samples. It knows nothing of emulated
// time: the sound output that holds it sets the registers at the right moments between renderings.
class TIASound
{
public:
  // The rates are samples and chip ticks per second.
  TIASound(uInt32 sampleRate, uInt32 chipRate, uInt32 channels);
  virtual ~TIASound() = default;

  void reset();

  // A rate of 0, or one far beyond any device's, is ignored.
  void setSampleRate(uInt32 rate);
  void setChipRate(uInt32 rate);

  void setChannels(uInt32 channels) { myChannels = channels == 2 ? 2 : 1; }
  void setClipping(bool on) { myClipOffset = on ? 128 : 0; }

  // More than 100 is ignored.
  void setVolume(uInt32 percent);

  // The registers 0x15 to 0x1A: AUDC0, AUDC1, AUDF0, AUDF1, AUDV0, AUDV1.
  void set(uInt16 address, uInt8 value);
  uInt8 get(uInt16 address) const;

  // A sample is one byte in mono and two in stereo.
  void process(uInt8* buffer, uInt32 samples);

private:
  void tick(int channel);
  void clock(int channel);

  uInt8 myAudc[2];
  uInt8 myAudf[2];
  uInt8 myAudv[2];
  uInt32 myDividerMax[2];
  uInt32 myDividerCount[2] = {};
  uInt8 myPoly4[2]; // bit 3 is the channel's output
  uInt8 myPoly5[2];
  uInt32 mySampleRate;
  uInt32 myChipRate;
  uInt32 myChannels;
  int myPhase;
  uInt32 myVolume = 100;
  uInt8 myClipOffset = 128;
};

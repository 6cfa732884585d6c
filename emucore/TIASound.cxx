/*
 * Turns the audio register values into 8-bit samples. For each chip tick, process() advances both
 * channels: a divider thins the ticks into clocks, and each clock may move a small shift register
 * whose bit 3 gates the channel's volume. A phase accumulator then decides how many samples the
 * tick is worth. Register writes are heard from the next process() call on, so the sound up to a
 * write has to be rendered before set().
 */
#include "emucore/TIASound.hxx"

#include <algorithm>

#include "common/Assert.hxx"
#include "emucore/TIARegisters.hxx"

namespace {

using namespace TIARegister;

// At 0 the resampling never ends, and near 2^31 its phase overflows.
bool isUsableRate(uInt32 rate)
{
  return rate > 0 && rate <= 1000000;
}

int bit(uInt8 value, int number)
{
  return value >> number & 1;
}

uInt8 stepPoly4(uInt8 p4)
{
  // Bits above the low four are leftovers of earlier shifts, hence the mask. An empty register
  // would shift in zeros for ever, so it restarts at 1.
  return (p4 & 0x0F) ? p4 << 1 | (bit(p4, 3) ^ bit(p4, 2)) : 1;
}

uInt8 stepPoly5(uInt8 p5)
{
  return (p5 & 0x1F) ? p5 << 1 | (bit(p5, 4) ^ bit(p5, 2)) : 1;
}

uInt8 stepDiv2(uInt8 p4)
{
  return p4 << 1 | !bit(p4, 0);
}

// From 1 the low four bits run 13, 4, 6, 2, 11, 9 and back to 13, so bit 3 is high for three
// clocks and low for three.
uInt8 stepDiv6(uInt8 p4)
{
  return (p4 ^ 0xFF) << 1 | (!bit(p4, 2) && (p4 & 7));
}

// The two registers chained into one of nine bits.
void stepPoly9(uInt8& p4, uInt8& p5)
{
  const bool isStuck = !(p5 & 0x1F) && !(p4 & 0x0F);
  // Taken before p5 shifts, because it feeds both registers; p4 shifts last, because p5 needs its
  // old bit 3.
  const int carry = bit(p5, 4);
  p5 = isStuck ? 1 : p5 << 1 | (carry ^ bit(p4, 3));
  p4 = p4 << 1 | carry;
}

// These step the 5-bit register and tell whether it lets the channel's clock through: twice in its
// 31 steps, or in its pseudo-random pattern.
bool passesDiv31(uInt8& p5)
{
  p5 = stepPoly5(p5);
  return (p5 & 0x0F) == 8;
}

bool passesPoly5(uInt8& p5)
{
  p5 = stepPoly5(p5);
  return bit(p5, 4);
}

} // namespace

TIASound::TIASound(uInt32 sampleRate, uInt32 chipRate, uInt32 channels)
    : mySampleRate(sampleRate), myChipRate(chipRate), myChannels(channels)
{
  ALWAYS_ASSERT(isUsableRate(sampleRate) && isUsableRate(chipRate));
  reset();
}

void TIASound::reset()
{
  for (int channel : {0, 1}) {
    myAudc[channel] = myAudf[channel] = myAudv[channel] = 0;
    myDividerMax[channel] = 0;
    myPoly4[channel] = myPoly5[channel] = 1;
  }
  myPhase = 0;
}

void TIASound::setSampleRate(uInt32 rate)
{
  if (isUsableRate(rate))
    mySampleRate = rate;
}

void TIASound::setChipRate(uInt32 rate)
{
  if (isUsableRate(rate))
    myChipRate = rate;
}

void TIASound::setVolume(uInt32 percent)
{
  if (percent <= 100)
    myVolume = percent;
}

void TIASound::set(uInt16 address, uInt8 value)
{
  switch (address) {
  case AUDC0:
  case AUDC1: myAudc[address - AUDC0] = value & 0x0F; break;
  case AUDF0:
  case AUDF1: myDividerMax[address - AUDF0] = myAudf[address - AUDF0] = value & 0x1F; break;
  case AUDV0:
  case AUDV1: myAudv[address - AUDV0] = value & 0x0F; break;
  }
}

uInt8 TIASound::get(uInt16 address) const
{
  switch (address) {
  case AUDC0:
  case AUDC1: return myAudc[address - AUDC0];
  case AUDF0:
  case AUDF1: return myAudf[address - AUDF0];
  case AUDV0:
  case AUDV1: return myAudv[address - AUDV0];
  default: return 0;
  }
}

void TIASound::process(uInt8* buffer, uInt32 samples)
{
  // A level is at most 15 * 4 = 60, so two channels mixed onto an offset of 128 reach 248 and
  // still fit a byte.
  const uInt8 level0 = myAudv[0] * 4 * myVolume / 100;
  const uInt8 level1 = myAudv[1] * 4 * myVolume / 100;
  const int sampleRate = mySampleRate;
  const int chipRate = myChipRate;

  while (samples > 0) {
    tick(0);
    tick(1);
    const uInt8 output0 = bit(myPoly4[0], 3) ? level0 : 0;
    const uInt8 output1 = bit(myPoly4[1], 3) ? level1 : 0;

    // With 44100 samples and 31400 ticks a second, the first tick gives one sample and leaves a
    // phase of 12700, the second leaves 25400, and the third gives two samples. If the buffer
    // fills first, the surplus waits for the next call.
    for (myPhase += sampleRate; myPhase >= chipRate && samples > 0;
         myPhase -= chipRate, --samples) {
      if (myChannels == 2) {
        *buffer++ = myClipOffset + output0;
        *buffer++ = myClipOffset + output1;
      } else {
        *buffer++ = myClipOffset + output0 + output1;
      }
    }
  }
  // Calls that each ask for fewer samples than one tick yields would pile the phase up for ever.
  myPhase = std::min(myPhase, 1 << 30);
}

void TIASound::tick(int channel)
{
  // AUDF 0 clocks on each tick, AUDF 31 on each 32nd. A count already past a newly lowered limit
  // clocks on the next tick.
  if (++myDividerCount[channel] > myDividerMax[channel]) {
    myDividerCount[channel] = 0;
    clock(channel);
  }
}

void TIASound::clock(int channel)
{
  uInt8& p4 = myPoly4[channel];
  uInt8& p5 = myPoly5[channel];
  const uInt8 oldP5 = p5;

  // clang-format off
  switch (myAudc[channel]) {
  case 0: case 11:  p4 = p4 << 1 | 1; break;
  case 1:           p4 = stepPoly4(p4); break;
  case 2:           if (passesDiv31(p5)) { p4 = stepPoly4(p4); } break;
  case 3:           if (passesPoly5(p5)) { p4 = stepPoly4(p4); } break;
  case 4: case 5:   p4 = stepDiv2(p4); break;
  case 6:           if (passesDiv31(p5)) { p4 = stepDiv2(p4); } break;
  case 7:           if (passesPoly5(p5)) { p4 = stepDiv2(p4); } break;
  case 8:           stepPoly9(p4, p5); break;
  case 9:           p4 = p4 << 1 | bit(oldP5, 4); p5 = stepPoly5(p5); break;
  // The gate opens with p5 at 01000 or 11000. The old bit 3 is by then bit 4, so one opening
  // shifts in 0 and the other 1.
  case 10:          if (passesDiv31(p5)) { p4 = p4 << 1 | bit(oldP5, 3); } break;
  case 12: case 13: p4 = stepDiv6(p4); break;
  case 14:          if (passesDiv31(p5)) { p4 = stepDiv6(p4); } break;
  case 15:          if (passesPoly5(p5)) { p4 = stepDiv6(p4); } break;
  }
  // clang-format on
}

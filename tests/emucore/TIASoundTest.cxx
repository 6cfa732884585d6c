/*
 * Renders samples from the sound synthesizer and judges them by period, number of pulses and set
 * of levels. Registers are set first through play, then render discards one stretch of samples and
 * returns the next, which the two measuring helpers examine.
 */
#include <gtest/gtest.h>

#include <set>

#include "emucore/TIASound.hxx"

namespace {

using Samples = std::vector<uInt8>;

void play(TIASound& synth, int channel, int mode, int divider, int volume)
{
  synth.set(0x15 + channel, mode);
  synth.set(0x17 + channel, divider);
  synth.set(0x19 + channel, volume);
}

// Renders after the shift registers have settled into their cycle.
Samples render(TIASound& synth, uInt32 count, int bytesPerSample = 1)
{
  // The second call overwrites the first, so only settled samples are returned.
  Samples samples(count * bytesPerSample);
  synth.process(samples.data(), count);
  synth.process(samples.data(), count);
  return samples;
}

// Finds the smallest shift at which the samples match themselves: 2 2 5 2 2 5 gives 3, and a
// constant signal gives 1.
int periodOf(const Samples& samples)
{
  int period = 1;
  while (!std::equal(samples.begin() + period, samples.end(), samples.begin()))
    ++period;
  return period;
}

// Counts rising edges in one period. It reads samples[period] too, so the samples must be longer
// than the period.
int pulsesIn(const Samples& samples, int period)
{
  int pulses = 0;
  for (int i = 0; i < period; ++i)
    pulses += samples[i] < samples[i + 1];
  return pulses;
}

TEST(TIASound, EachToneModeHasItsPeriodAndPulsesOnBothChannels)
{
  const int periods[16] = {1, 15, 465, 465, 2, 2, 31, 31, 511, 31, 31, 1, 6, 6, 93, 93};
  const int pulses[16] = {0, 4, 8, 64, 1, 1, 1, 8, 128, 8, 1, 0, 1, 1, 1, 8};
  for (int channel : {0, 1}) {
    for (int mode = 0; mode < 16; ++mode) {
      TIASound synth(31400, 31400, 1);
      play(synth, channel, mode, 0, 15);
      const Samples samples = render(synth, 2000);
      EXPECT_EQ(periodOf(samples), periods[mode]) << "mode " << mode;
      EXPECT_EQ(pulsesIn(samples, periods[mode]), pulses[mode]) << "mode " << mode;
    }
  }
}

TEST(TIASound, DividerAndSampleRateScaleThePeriod)
{
  // Divider 0xFF keeps its low five bits, 31, and divides by 32; mode 4 has period 2, so the
  // result is 64 samples. Half the rate gives 32, and a rate of 0 is ignored.
  const std::pair<uInt32, int> periodAtRate[] = {{31400, 64}, {15700, 32}, {47100, 96}, {0, 64}};
  for (const auto& [rate, period] : periodAtRate) {
    TIASound synth(31400, 31400, 1);
    synth.setSampleRate(rate);
    synth.setChipRate(0);
    play(synth, 0, 0xF4, 0xFF, 15); // the unused high bits must not count
    EXPECT_EQ(periodOf(render(synth, 2000)), period) << rate;
  }
}

TEST(TIASound, UnusedPhaseOfShortCallsDoesNotOverflow)
{
  TIASound synth(48000, 1, 1);
  uInt8 sample = 0;
  for (int call = 0; call < 100000; ++call)
    synth.process(&sample, 1);
  EXPECT_EQ(sample, 128);
}

TEST(TIASound, LevelsFollowVolumeClippingAndChannelCount)
{
  TIASound synth(31400, 31400, 1);
  const auto levels = [&] {
    const Samples samples = render(synth, 16);
    return std::set<int>(samples.begin(), samples.end());
  };

  play(synth, 0, 4, 0, 15);
  // Volume 15 adds 60 to the middle level 128; the constant second channel adds another 60 below.
  EXPECT_EQ(levels(), (std::set{128, 188}));
  play(synth, 1, 0, 0, 15);
  EXPECT_EQ(levels(), (std::set{188, 248}));
  synth.setClipping(false);
  synth.setVolume(50);
  synth.setVolume(101);
  // Without clipping the levels start from 0, and 60 at 50 percent is 30. The volume of 101 was
  // ignored.
  EXPECT_EQ(levels(), (std::set{30, 60}));

  synth.setChannels(2);
  play(synth, 0, 0, 0, 5);
  EXPECT_EQ(render(synth, 4, 2), (Samples{10, 30, 10, 30, 10, 30, 10, 30}));
}

} // namespace

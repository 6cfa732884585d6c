#include <climits>

#include "tests/support/ProbeHost.hxx"

namespace {

TEST(FrameBuffer, PacesFramesAtTheLimitOrAtAPalMachinesRate)
{
  // 120 frames last 120000 ms over the rate: 2000 at 60, 17143 at 7. PAL with 50 extra lines
  // brings 60 down to 50 (2400) but leaves 30 alone; 0, -5 and INT_MAX mean no waiting. The start
  // 0xFFFFFD00 wraps after 768 ms.
  const struct
  {
    int limit;
    const char* format;
    int extraLines;
    uInt32 startTicks;
    int millisecondsFor120;
  } cases[] = {
      {60, "NTSC", 0, 5000, 2000},       {60, "NTSC", 0, 0xFFFFFD00, 2000},
      {60, "NTSC", 0, 0x90000000, 2000}, {7, "NTSC", 0, 5000, 17143},
      {60, "PAL", 50, 5000, 2400},       {30, "PAL", 50, 5000, 4000},
      {60, "PAL", 0, 5000, 2000},        {0, "PAL", 50, 5000, 0},
      {-5, "NTSC", 0, 5000, 0},          {INT_MAX, "NTSC", 0, 5000, 0},
  };
  for (const auto& c : cases) {
    withProbe([&] {
      restartWith("format", c.format);
      core_poke(Probe::ExtraLines, c.extraLines);
      frontend_play.atari_speed_limiter = c.limit;
      standIn.ticks = c.startTicks;
      stepFrames(3);
      const uInt32 start = standIn.ticks;
      stepFrames(120);
      EXPECT_NEAR(standIn.ticks - start, c.millisecondsFor120, 1) << "case " << &c - cases;
      EXPECT_EQ(frontend_play.atari_speed_limiter, c.limit);
    });
  }
}

TEST(FrameBuffer, SixHundredFramesTakeTenSecondsAndADelayIsNotMadeUpFor)
{
  withProbe([] {
    frontend_play.atari_speed_limiter = 60;
    standIn.ticks += 30000;
    const uInt32 start = standIn.ticks;
    // The first frame is due at once, so 601 frames span 600 intervals, 10000 ms; whole steps of
    // 16 ms would give 9600.
    stepFrames(601);
    EXPECT_EQ(standIn.ticks - start, 10000u);
  });
}

TEST(FrameBuffer, SkippedFramesAreRunAndMeteredButNeitherShownNorCountedDown)
{
  withProbe([] {
    frontend_play.psp_skip_max_frame = 2;
    frontend_play.atari_speed_limiter = 8;
    frontend_play.atari_view_fps = 1;
    frontend_play.applied_clock = 96;
    standIn.keyboardShown = true;
    standIn.flips = 0;
    screenshot_countdown = 10;
    core_poke(Probe::Frames, 0);

    // One frame in three is shown. After 27 frames that is 9, one short of the countdown of 10;
    // after 60 it is 20. The limit of 8 counts shown frames, so the meter reads 24.
    stepFrames(27);
    EXPECT_EQ(standIn.screenshots, 0);
    stepFrames(33);
    EXPECT_EQ(standIn.screenshots, 1);
    EXPECT_EQ(Probe::read(Probe::Frames), 60);
    EXPECT_EQ(standIn.flips, 20);
    EXPECT_EQ(standIn.keyboardDraws, 20);
    EXPECT_EQ(standIn.lastText, "096  24");

    frontend_play.psp_skip_max_frame = INT_MAX;
    stepFrames(60);
    EXPECT_EQ(standIn.flips, 23) << "a wild setting must not freeze the picture";
  });
}

} // namespace

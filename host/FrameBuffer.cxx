/*
 * Drives each pass of the main loop and holds the drawing code that does not depend on the kind of
 * screen. update() takes input, runs the machine for a frame, and then either drops the picture or
 * draws, paces and shows it. Colours reach the screen through tables that loadPalette() and
 * setup() fill with the subclass's mapColor(), so a screen has to be attached before they are
 * filled. The pacing keeps its deadlines in wrapping milliseconds and compares them by subtraction
 * alone.
 */
#include "host/FrameBuffer.hxx"

#include <algorithm>
#include <cstdio>

#include "emucore/Console.hxx"
#include "emucore/OSystem.hxx"
#include "emucore/Settings.hxx"
#include "emucore/TIA.hxx"
#include "host/EventHandler.hxx"
#include "host/FrontEnd.hxx"

namespace {

constexpr uInt32 ticksPerSecond = 1000;
constexpr int palRate = 50;

// Some games marked PAL make NTSC's 262 lines, and so 60 frames a second; a real PAL frame has 312.
constexpr int mostLinesAt60Hz = 285;

constexpr uInt8 guiColors[][3] = {{104, 104, 104}, {0, 0, 0},   {64, 64, 64}, {200, 200, 255},
                                  {32, 160, 32},   {0, 255, 0}, {200, 0, 0}};

// No deadline is set more than a second ahead, which tells past from future across the ticks' wrap.
bool hasPassed(uInt32 deadline, uInt32 now)
{
  // The subtraction is unsigned: deadline 10 at time 5 gives 5, still ahead, while deadline 5 at
  // time 10 gives 2^32 - 5, long past the limit. Equal times give 0, which isReached() has to test
  // for itself.
  return deadline - now > ticksPerSecond;
}

bool isReached(uInt32 deadline, uInt32 now)
{
  return now == deadline || hasPassed(deadline, now);
}

int framesToSkip()
{
  // With a result of n, one frame in n + 1 is drawn.
  return std::clamp(frontend_play.psp_skip_max_frame, 0, max_skipped_frames);
}

void countDownToScreenshot()
{
  // A countdown of 1 takes the screenshot now, and so does a negative one. Both end at 0, so it is
  // taken once.
  if (screenshot_countdown != 0 && --screenshot_countdown <= 0) {
    screen_take_screenshot();
    screenshot_countdown = 0;
  }
}

} // namespace

void FrameBuffer::update()
{
  // Input goes first because its menus may change the console; runMachine() looks the console up
  // only afterwards.
  input_update_frame();
  runMachine();

  // A skipped pass has run the machine, but it neither draws nor waits.
  if (frontend_play.skip_countdown > 0) {
    --frontend_play.skip_countdown;
    return;
  }
  frontend_play.skip_countdown = framesToSkip();

  drawMachineFrame();
  paceAndCount();
  // The overlays follow the picture, which would otherwise cover them, and the pacing, which may
  // just have refreshed the measured rate.
  drawOverlays();
  screen_flip();
  countDownToScreenshot();
}

void FrameBuffer::paceAndCount()
{
  uInt32 now = platform_ticks();
  // A limit of 0 or less means no waiting, and must not reach waitForTurn(), which divides by it.
  if (const int limit = speedLimit(); limit > 0)
    now = waitForTurn(now, limit);
  if (frontend_play.atari_view_fps)
    countFrame(now);
}

void FrameBuffer::setup(const std::string&, uInt32 width, uInt32 height, bool useAspect)
{
  myBaseSize.w = width;
  myBaseSize.h = height;
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) < 0)
    return;
  clearScreen();

  int screenWidth = 0;
  int screenHeight = 0;
  myHost->queryScreenSize(screenWidth, screenHeight);
  myHostScreenSize.w = screenWidth;
  myHostScreenSize.h = screenHeight;

  const Settings& settings = *myHost->myConfig;
  myVideoFlags = settings.lookupBool("fullscreen") ? SDL_FULLSCREEN : 0;
  myAspectFactor = 1;
  if (useAspect)
    applyAspect();
  // The limit has to be known before the zoom is clamped to it. Where a subclass keeps the default
  // limit of 1, every setting ends as zoom 1.
  myZoomLimit = largestZoom();
  myZoom = std::clamp<uInt32>(settings.lookupInt("zoom"), 1, myZoomLimit);

  // This comes before the interface colours are mapped, since mapColor() needs the format of the
  // attached screen.
  startVideo();
  myHost->myEvents->requestRedraw();
  for (std::size_t i = 0; i < myGuiColors.size(); ++i)
    myGuiColors[i] = mapColor(guiColors[i][0], guiColors[i][1], guiColors[i][2]);

  SDL_EnableUNICODE(1);
  myPendingRedraws = 0;
  myDirtyRectsWanted = settings.lookupBool("dirtyrects");
}

void FrameBuffer::loadPalette(const uInt32* palette)
{
  for (int i = 0; i < paletteSize; ++i) {
    const uInt32 a = palette[i];
    myColors[i] = mapColor(a >> 16, a >> 8, a);
    // The multiplication repeats the low 16 bits: 0x1234 becomes 0x12341234.
    myPixelPairs[i] = (myColors[i] & 0xFFFF) * 0x10001;

    // A blend is the same in either order, so half the table is worked out and mirrored.
    for (int j = 0; j <= i; ++j) {
      const uInt32 b = palette[j];
      myBlendTable[i][j] = myBlendTable[j][i] = mapColor(
          blendChannel(a >> 16, b >> 16), blendChannel(a >> 8, b >> 8), blendChannel(a, b));
    }
  }
  myRedrawNeeded = true;
}

// The handheld shows no messages over the game.
void FrameBuffer::announce(const std::string&, int, int) {}

void FrameBuffer::refreshPalette()
{
  if (const Console* console = myHost->runningConsole()) {
    usePhosphor(console->properties().get(DisplayPhosphor) == "YES");
    loadPalette(console->videoSource().palette());
  }
}

void FrameBuffer::redrawIfPending()
{
  if (myPendingRedraws > 0)
    myHost->myEvents->requestRedraw();
}

void FrameBuffer::stepZoom(int mode, Int8 value)
{
  const bool windowed = !myHost->myConfig->lookupBool("fullscreen");
  // The steps wrap round: with a limit of 3, the one after 3 is 1 and the one before 1 is 3. In
  // full screen a step leaves the zoom alone.
  if (mode == 0)
    myZoom = std::clamp<int>(value, 1, myZoomLimit);
  else if (mode == 1 && windowed)
    myZoom = myZoom >= myZoomLimit ? 1 : myZoom + 1;
  else if (mode == -1 && windowed)
    myZoom = myZoom <= 1 ? myZoomLimit : myZoom - 1;
  reattachScreen();
}

void FrameBuffer::applyFullscreen(bool on)
{
  // flipFullscreen() and stepZoom() read the mode from this setting, so it must change along with
  // the flag.
  myHost->myConfig->storeBool("fullscreen", on);
  myVideoFlags = on ? myVideoFlags | SDL_FULLSCREEN : myVideoFlags & ~SDL_FULLSCREEN;
  reattachScreen();
}

void FrameBuffer::flipFullscreen()
{
  applyFullscreen(!myHost->myConfig->lookupBool("fullscreen"));
}

// The border is two pixels thick, with the four corner pixels left out. The bottom and right lines
// come last, so colorB wins where the two colours cross.
void FrameBuffer::drawBevelBox(int x, int y, int w, int h, int colorA, int colorB)
{
  const int right = x + w - 1;
  const int bottom = y + h - 1;

  horizontalLine(x + 1, y, right - 1, colorA);
  horizontalLine(x, y + 1, right, colorA);
  verticalLine(x, y + 1, bottom - 1, colorA);
  verticalLine(x + 1, y, bottom, colorA);

  horizontalLine(x + 1, bottom - 1, right, colorB);
  horizontalLine(x + 1, bottom, right - 1, colorB);
  verticalLine(right, y + 1, bottom - 1, colorB);
  verticalLine(right - 1, y + 1, bottom, colorB);
}

void FrameBuffer::drawOutlineBox(int x, int y, int w, int h, int color, int style)
{
  if (style != 0 && style != 1)
    return;

  // Both styles are dashes of two pixels; a solid line just leaves no gaps.
  const int period = style == 0 ? 2 : 4;
  const int right = x + w - 1;
  const int bottom = y + h - 1;
  // The last dash is cut at the edge: a dashed side of five pixels gets pixels 0, 1 and 4.
  for (int from = x; from <= right; from += period) {
    for (int row : {y, bottom})
      horizontalLine(from, row, std::min(from + 1, right), color);
  }
  for (int from = y; from <= bottom; from += period) {
    for (int column : {x, right})
      verticalLine(column, from, std::min(from + 1, bottom), color);
  }
}

uInt8 FrameBuffer::blendChannel(uInt8 a, uInt8 b) const
{
  // Sorting first keeps the difference from going negative and makes the order of a and b
  // irrelevant. For 100 and 200 the result is 100 + 100 * 77 / 100 = 177.
  const auto [darker, brighter] = std::minmax(a, b);
  return darker + (brighter - darker) * myBlendPercent / 100;
}

uInt32 FrameBuffer::colorOf(int index) const
{
  if (index < 0 || index >= paletteSize + int(myGuiColors.size()))
    return 0;
  return index < paletteSize ? myColors[index] : myGuiColors[index - paletteSize];
}

void FrameBuffer::runMachine()
{
  Console* console = myHost->runningConsole();
  if (!console)
    return;
  console->videoSource().update();
  if (myHost->myEvents->myScrambleRam)
    console->glitchMemory();
}

void FrameBuffer::drawOverlays()
{
  if (vkeyboard_is_shown()) {
    vkeyboard_place(-10, -65);
    vkeyboard_draw();
  }
  if (frontend_play.atari_view_fps) {
    char text[32];
    std::snprintf(text, sizeof text, "%03d %3d", frontend_play.applied_clock,
                  frontend_play.measured_fps);
    text_draw_opaque(0, 0, text, 0xFFFF, 0);
  }
}

int FrameBuffer::speedLimit() const
{
  const Console* console = myHost->runningConsole();
  const bool makesPalFrames = console && myHost->myFramesPerSecond == palRate &&
                              console->bus().tiaDevice()->lastFrameLines() > mostLinesAt60Hz;
  const int limit = frontend_play.atari_speed_limiter;
  // A PAL game under a limit of 60 runs at 50, while a limit of 30, or 0 for none, stays as it is.
  return makesPalFrames ? std::min(limit, palRate) : limit;
}

// Answers the time at which the wait ended.
uInt32 FrameBuffer::waitForTurn(uInt32 now, uInt32 framesPerSecond)
{
  while (!isReached(myFrameDeadline, now)) {
    platform_idle();
    now = platform_ticks();
  }

  // At 60 frames a second the steps are 16, 17, 17, 16 ...
  const uInt32 toShare = ticksPerSecond + myStepRemainder % framesPerSecond;
  const uInt32 step = toShare / framesPerSecond;
  myStepRemainder = toShare % framesPerSecond;

  // After a long delay the schedule starts again, rather than hurrying to catch up.
  myFrameDeadline += step;
  if (hasPassed(myFrameDeadline, now))
    myFrameDeadline = now + step;
  return now;
}

void FrameBuffer::countFrame(uInt32 now)
{
  ++myMeteredFrames;
  if (isReached(myMeterDeadline, now)) {
    // Each drawn frame stands for the skipped ones too: 30 drawn with one skipped between them
    // count as 60.
    frontend_play.measured_fps = myMeteredFrames * (framesToSkip() + 1);
    myMeteredFrames = 0;
    myMeterDeadline = now + ticksPerSecond;
  }
}

void FrameBuffer::reattachScreen()
{
  if (attachScreen())
    myHost->myEvents->requestRedraw();
}

/*
 * Supplies the screen, input, mixer and clock functions that the host layer calls, backed by
 * counters and plain memory. runEmulator() sets up a folder, SDL and a fresh play state and enters
 * emulator_main(). The first input_update_frame() then calls the body, which can drive frames and
 * sound itself, and a quit request follows it.
 */
#include "harness/StandInFrontEnd.hxx"

#include <SDL.h>
#include <utility>

#include "common/SoundSDL.hxx"
#include "emucore/OSystem.hxx"
#include "emucore/Random.hxx"
#include "harness/TempFolder.hxx"
#include "host/EventHandler.hxx"
#include "port/CoreBridge.hxx"
#include "port/EmulatorMain.hxx"

namespace {

play_state playState;
std::vector<uInt16> backPixels;

} // namespace

StandInFrontEnd standIn;
play_state& frontend_play = playState;
int screenshot_countdown = 0;
SDL_Surface* screen_surface = nullptr;

void runEmulator(const Image& image, const std::function<void()>& body, const char* audioDriver)
{
  const TempFolder home;
  home.write("default.bin", {image.begin(), image.end()});
  const auto previousFolder = std::filesystem::current_path();
  std::filesystem::current_path(home.path(""));

  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", audioDriver, 1);
  ALWAYS_ASSERT(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) == 0);
  screen_surface = SDL_SetVideoMode(screen_width, screen_height, 16, SDL_SWSURFACE);
  backPixels.assign(screen_width * screen_height, 0);
  // Begins a new object in the same storage, so frontend_play still refers to it.
  new (&playState) play_state;
  playState.atari_snd_enable = 1;
  Random::seed(1);

  standIn = {};
  standIn.onInput = [&] {
    // Only video was started above, so the sound can be paused no earlier than from inside
    // emulator_main().
    SDL_PauseAudio(1);
    body();
    activeHost->myEvents->myQuitRequested = true;
  };
  emulator_main();
  // Leaves the temporary folder before the destructor of `home` removes it.
  std::filesystem::current_path(previousFolder);
}

void stepFrames(int count)
{
  while (count-- > 0)
    activeHost->myDisplay->update();
}

void playAudio(uInt8* stream, int length)
{
  // Keeps the device's own callback out while the caller plays the part of the device.
  SDL_LockAudio();
  SoundSDL::fillAudio(static_cast<SoundSDL*>(activeHost->myAudio.get()), stream, length);
  SDL_UnlockAudio();
}

// Whatever waits for the next frame is called once.
int input_update_frame()
{
  // The hook is emptied before it is called, so a body that steps frames cannot start itself again
  // through this function.
  if (const auto action = std::exchange(standIn.onInput, nullptr))
    action();
  return 0;
}

int vkeyboard_is_shown()
{
  return standIn.keyboardShown;
}

void vkeyboard_place(int, int) {}

void vkeyboard_draw()
{
  ++standIn.keyboardDraws;
}

uInt16* screen_pixel_at(int x, int y)
{
  return static_cast<uInt16*>(screen_surface->pixels) + y * screen_width + x;
}

uInt16* back_pixel_at(int x, int y)
{
  return &backPixels[y * screen_width + x];
}

int screen_pitch()
{
  // Counted in pixels, not bytes, to suit the uInt16 pointers above.
  return screen_width;
}

void screen_flip()
{
  ++standIn.flips;
}

void screen_clear_pages() {}

void screen_take_screenshot()
{
  ++standIn.screenshots;
}

void text_draw_opaque(int, int, const char* text, uInt16, uInt16)
{
  standIn.lastText = text;
}

int mixer_get_volume()
{
  return standIn.volume;
}

int mixer_apply_volume()
{
  return 0;
}

uInt32 platform_ticks()
{
  return standIn.ticks;
}

void platform_delay(uInt32 milliseconds)
{
  standIn.ticks += milliseconds;
}

void platform_idle()
{
  ++standIn.ticks;
}

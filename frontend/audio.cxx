#include "frontend/audio.hxx"

#include <SDL.h>
#include <algorithm>

#include "frontend/front_state.hxx"
#include "frontend/platform.hxx"

namespace {

constexpr int volume_step = 2;

std::atomic<int> mixer_volume = 70; // the audio thread reads it

void step_volume(int step)
{
  mixer_volume = std::clamp(mixer_volume + step, 0, 100);
  mixer_apply_volume();
}

} // namespace

int mixer_get_volume()
{
  return mixer_volume;
}

int mixer_apply_volume()
{
  const int level = mixer_volume;
  return platform_write_mixer(level | level << 8);
}

void mixer_volume_up()
{
  step_volume(volume_step);
}

void mixer_volume_down()
{
  step_volume(-volume_step);
}

void audio_pause()
{
  if (frontend.atari_snd_enable)
    SDL_PauseAudio(1);
}

// Also when the sound was switched off meanwhile: behind a paused device the game's writes would
// pile up, and be heard in a rush when it is switched on again.
void audio_resume()
{
  SDL_PauseAudio(0);
}

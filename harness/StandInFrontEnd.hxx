#pragma once

// A front end without menus or a real clock, for running the host layer by itself.

#include <functional>
#include <string>

#include "common/ImageFile.hxx"
#include "host/FrontEnd.hxx"

struct StandInFrontEnd
{
  uInt32 ticks = 0; // only waiting moves it on
  int volume = 100;
  bool keyboardShown = false;
  std::function<void()> onInput;

  int flips = 0;
  int screenshots = 0;
  int keyboardDraws = 0;
  std::string lastText;
};

extern StandInFrontEnd standIn;

// Runs emulator_main() in an empty working folder with the image as its first cartridge, and calls
// `body` before the first frame. The audio device is SDL's dummy unless another is named, and is
// paused, so that only the caller plays it. The speed limiter is off.
void runEmulator(const Image& image, const std::function<void()>& body,
                 const char* audioDriver = "dummy");

// Passes of the main loop, for use in that body.
void stepFrames(int count);

// Calls the audio callback as the device would.
void playAudio(uInt8* stream, int length);

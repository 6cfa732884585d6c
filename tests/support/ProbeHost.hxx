#pragma once

#include <gmock/gmock.h>

#include "emucore/OSystem.hxx"
#include "harness/StandInFrontEnd.hxx"
#include "harness/StandInMachine.hxx"
#include "harness/StreamCapture.hxx"
#include "harness/TempFolder.hxx"
#include "port/EmulatorMain.hxx"
#include "tests/support/ProbeCartridge.hxx"

// Runs the body in the real host layer, once the probe cartridge has started up.
inline void withProbe(const std::function<void()>& body, const char* audioDriver = "dummy")
{
  const auto started = [&] {
    stepFrames(3);
    body();
  };
  runEmulator(ownCartridge("probe"), started, audioDriver);
}

// Starts the game again, with one of its properties overridden by a setting.
inline void restartWith(const std::string& setting, const std::string& value)
{
  activeHost->myConfig->storeString(setting, value);
  ASSERT_TRUE(core_load_rom(""));
  SDL_PauseAudio(1);
  stepFrames(3);
}

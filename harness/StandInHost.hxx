/*
 * Answers a Console's requests from plain members, so that it runs without a window or an audio
 * device, and keeps the last frame rate it asked for.
 */
#pragma once

#include "emucore/ConsoleHost.hxx"
#include "emucore/Event.hxx"
#include "emucore/PropsSet.hxx"
#include "emucore/Settings.hxx"
#include "harness/RecordingPictureOutput.hxx"
#include "harness/RecordingSound.hxx"

struct ScreenSize
{
  int width = 480; // what the handheld answers
  int height = 272;
};

// Everything a Console needs of its host, without SDL.
class StandInHost : public ConsoleHost
{
public:
  // Set in the body because the base class is constructed before gameProps exists.
  StandInHost() { myGameProps = &gameProps; }

  void changeFrameRate(uInt32 fps) override { frameRate = fps; }

  void queryScreenSize(int& width, int& height) override
  {
    width = screen.width;
    height = screen.height;
  }

  Event& events() override { return myEvents; }
  // The narrower return type lets a test reach the recording without a cast.
  RecordingPictureOutput& display() override { return myDisplay; }
  RecordingSound& sound() override { return mySound; }

  Settings settings{this};
  PropertiesSet gameProps{this};
  ScreenSize screen;
  uInt32 frameRate = 0;

private:
  Event myEvents{nullptr};
  RecordingPictureOutput myDisplay;
  RecordingSound mySound;
};

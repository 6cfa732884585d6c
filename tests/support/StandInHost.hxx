#pragma once

#include "emucore/OSystem.hxx"
#include "emucore/PropsSet.hxx"
#include "emucore/Settings.hxx"
#include "host/EventHandler.hxx"
#include "tests/support/RecordingFrameBuffer.hxx"
#include "tests/support/RecordingSound.hxx"

struct ScreenSize
{
  int width = 480; // what the handheld answers
  int height = 272;
};

// Everything a Console needs of its host, without SDL. The tools use it as well as the tests.
class StandInHost : public OSystem
{
public:
  StandInHost()
  {
    myDisplay = std::make_unique<RecordingFrameBuffer>();
    myAudio = std::make_unique<RecordingSound>();
    myGameProps = &gameProps;
  }

  void changeFrameRate(uInt32 fps) override { frameRate = fps; }

  void queryScreenSize(int& width, int& height) override
  {
    width = screen.width;
    height = screen.height;
  }

  RecordingFrameBuffer& display() { return static_cast<RecordingFrameBuffer&>(*myDisplay); }
  RecordingSound& sound() { return static_cast<RecordingSound&>(*myAudio); }
  Event& events() { return *myEvents->myEventTable; }

  Settings settings{this};
  PropertiesSet gameProps{this};
  EventHandler eventHandler{this};
  ScreenSize screen;
  uInt32 frameRate = 0;
};

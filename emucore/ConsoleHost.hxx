#pragma once

#include <string>

#include "common/NonCopyable.hxx"
#include "common/Types.hxx"

class Event;
class PictureOutput;
class PropertiesSet;
class Settings;
class Sound;

// The one way from a Console to whatever runs it: the application object, or a stand-in.
class ConsoleHost : private NonCopyable
{
public:
  virtual ~ConsoleHost() = default;

  // The frame rate of the machine just built, by which the host paces its frames.
  virtual void changeFrameRate(uInt32 fps) = 0;

  // The largest picture, in screen pixels, that the host accepts.
  virtual void queryScreenSize(int& width, int& height) = 0;

  virtual Event& events() = 0;
  virtual PictureOutput& display() = 0;
  virtual Sound& sound() = 0;

  Settings* myConfig = nullptr; // registers itself
  PropertiesSet* myGameProps = nullptr;
  std::string mySettingsFile;
};

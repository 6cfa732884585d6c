#pragma once

#include <memory>
#include <string>

#include "emucore/Sound.hxx"
#include "host/FrameBuffer.hxx"

class EventHandler;
class PropertiesSet;
class Settings;

// The application object, as far as the core uses it: the one way from a Console to its host.
class OSystem : private NonCopyable
{
public:
  virtual ~OSystem() = default;

  // The frame rate of the machine just built, by which the host paces its frames.
  virtual void changeFrameRate(uInt32 fps) = 0;

  // The largest picture, in screen pixels, that the host accepts.
  virtual void queryScreenSize(int& width, int& height) = 0;

  EventHandler* myEvents = nullptr; // registers itself
  std::unique_ptr<FrameBuffer> myDisplay;
  std::unique_ptr<Sound> myAudio;
  Settings* myConfig = nullptr; // registers itself
  PropertiesSet* myGameProps = nullptr;
  std::string mySettingsFile;
};

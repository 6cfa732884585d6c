#pragma once

#include <memory>
#include <string>

#include "common/ImageFile.hxx"
#include "emucore/ConsoleHost.hxx"
#include "emucore/Sound.hxx"
#include "host/FrameBuffer.hxx"

class Console;
class EventHandler;

// The application object: the hub that owns the outputs and the console, and starts games. It
// belongs to the host library; the core knows it only as a ConsoleHost.
class OSystem : public ConsoleHost
{
public:
  OSystem();
  ~OSystem() override;

  virtual bool prepare() { return true; }
  virtual void runLoop() = 0;
  virtual uInt32 elapsedMicros() = 0;
  virtual void defaultJoyButtons();
  virtual void defaultJoyAxes();
  virtual void defaultJoyHats() {}
  virtual void spareHookA() {}
  virtual bool spareQuery() { return false; }
  virtual void spareHookB() {}
  virtual void onPause(bool) {}

  void changeFrameRate(uInt32 fps) override;
  Event& events() override;
  FrameBuffer& display() override { return *myDisplay; }
  Sound& sound() override { return *myAudio; }

  bool buildScreen();
  void buildAudio();
  void resetHostState();

  // Replaces the console by one for that image, or for the last one when the path is empty. Only a
  // console that assembles replaces it: after a failure the running console, its sound and the
  // remembered path are as they were.
  bool startGame(const std::string& romPath);

  // Reads a plain image, or one out of a ZIP archive. A game that nobody knows gets a record that
  // is named after the file.
  bool loadRomImage(const std::string& path, std::string& md5, Image& image);

  // Null unless there is a console and it is assembled. A successful startGame() invalidates the
  // answer.
  Console* runningConsole() const;

  // The running image's digest, which ties a state to its game; empty without a running console.
  std::string gameDigest() const;

  // The whole state of the running console.
  bool storeMachine(Serializer& out);
  bool restoreMachine(Deserializer& in);

  void changeBaseFolder(const std::string& path);
  void changeStateFolder(const std::string& path);
  void locateGamePropsFile(const std::string& folder) { myGamePropsFile = folder + "/velmar.pro"; }
  void useSettingsFile(const std::string& path) { mySettingsFile = path; }

  EventHandler* myEvents = nullptr; // registers itself
  std::unique_ptr<FrameBuffer> myDisplay;
  std::unique_ptr<Sound> myAudio;
  std::unique_ptr<Console> myMachine;
  uInt32 myFramesPerSecond = 0;
  uInt32 myFrameMicros = 0;
  std::string myBaseFolder;
  std::string myStateFolder;
  std::string myGamePropsFile;
  std::string myRomPath;

private:
  void registerIfUnknown(const std::string& md5, const std::string& path);
};

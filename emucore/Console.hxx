#pragma once

#include <memory>

#include "emucore/Control.hxx"
#include "emucore/Props.hxx"

class Cartridge;
class M6532;
class MediaSource;
class ConsoleHost;
class Switches;
class System;

// One emulated machine, assembled for one cartridge image. The host owns it and replaces it with
// every game.
class Console : private NonCopyable
{
public:
  // The image is copied. When the picture does not fit the host's screen or the cartridge cannot be
  // built, the console stays unassembled, and only properties() and isAssembled() may be used. An
  // unassembled console has changed nothing of the host's frame rate, picture or sound, so the host
  // can try one while another game runs.
  Console(const uInt8* image, uInt32 size, const std::string& md5, ConsoleHost* host);
  virtual ~Console();

  const Properties& properties() const { return myGameProperties; }
  Controller& controller(Controller::Port port) const
  {
    return port == Controller::LeftPort ? *myLeftController : *myRightController;
  }
  Switches& switches() const { return *myPanelSwitches; }
  System& bus() const { return *myBus; }
  MediaSource& videoSource() const { return *myVideoSource; }
  bool isAssembled() const { return myAssembled; }

  // Hands the host's current sound output to the TIA.
  void connectSound();

  // Clears random bits in the TIA's registers and the RAM, as a flickering power supply does.
  void glitchMemory();

  void refreshVideoPalette();
  void applySoundChannels(uInt32 channels);
  void setAllTiaBits(bool on);
  void flipTiaBit(int bit, const std::string& name);
  void switchPhosphor();

  // Selects "Standard", "Original" or "Z26", or for the empty name the next palette.
  void cyclePalette(const std::string& name);

  void switchTvFormat();

  // Move an edge of the picture by one step, for a direction of 1 or -1, and reset the machine.
  void stepHeight(int direction);
  void stepXStart(int direction);
  void stepWidth(int direction);
  void stepYStart(int direction);

private:
  struct Stepping;

  void applyPropertyOverrides();
  bool pictureFitsScreen() const;
  void connectControllers();
  bool assembleBoard(const uInt8* image, uInt32 size);
  uInt32 formatFrameRate() const;
  void prepareVideo();
  void prepareSound(uInt32 frameRate);
  void stepGeometry(const Stepping& stepping, int direction);
  void announce(const std::string& text) const;

  ConsoleHost* const myHost;
  std::unique_ptr<Controller> myLeftController;
  std::unique_ptr<Controller> myRightController;
  Event* const myInputEvents;
  MediaSource* myVideoSource = nullptr;
  Properties myGameProperties;
  std::unique_ptr<Switches> myPanelSwitches;
  std::unique_ptr<System> myBus; // owns the processor and the devices
  Cartridge* myGameCart = nullptr;
  M6532* myRiotChip = nullptr;
  bool myAssembled = false;
};

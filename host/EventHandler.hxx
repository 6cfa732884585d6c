#pragma once

#include <array>
#include <memory>
#include <string>

#include "emucore/Event.hxx"
#include "host/EventStreamer.hxx"

class OSystem;

// The host's input hub: it owns the Event table, which outlives each console. On the handheld the
// front end maps the buttons and only forwards events; the mapping tables and the numbered state
// slots serve a host with a keyboard and joysticks. emulator_main() owns it.
class EventHandler : private NonCopyable
{
public:
  static constexpr int keyCount = 323;
  static constexpr int stickCount = 8;
  static constexpr int buttonCount = 24;
  static constexpr int axisCount = 16;
  static constexpr int hatCount = 16;
  static constexpr int paddleCount = 4;

  explicit EventHandler(OSystem* host);

  // Runs after the host is gone, and must not use it.
  virtual ~EventHandler() = default;

  void forwardEvent(int code, int value);
  void poll() {}
  void requestRedraw();

  // Puts the palette, the sound and every input in order for a game that has just started.
  void resumePlay(int mode);
  void pause(bool on);

  // Throughout, an argument that is out of range makes the call do nothing.
  void storePaddleSpeed(int paddle, int value);
  void storePaddleThreshold(int threshold);
  void selectMousePaddle(int number, bool showMessage);
  void moveMousePointer(int x, int y);

  // The bind operations also store the table in the settings; the put operations do not.
  void putJoyButton(int code, int stick, int button);
  void putJoyAxis(int code, int stick, int axis, int value);
  void putJoyHat(int code, int stick, int hat, int direction);
  void bindJoyButton(int code, int stick, int button);
  void bindJoyAxis(int code, int stick, int axis, int value);
  void bindJoyHat(int code, int stick, int hat, int direction);
  bool bindKey(int code, int key);
  void unbindEvent(int code);

  void readKeyTable();
  void storeKeyTable();
  void storeJoyButtonTable();
  void storeJoyAxisTable();
  void storeJoyHatTable();
  void defaultJoyAxisTable();
  void defaultJoyHatTable();
  void defaultJoyTables();

  void nextStateSlot();
  void writeSlotState();
  void writeSlotStateAt(int slot);
  void readSlotState();
  void readSlotStateAt(int slot);
  void requestSnapshot();

  const std::unique_ptr<EventStreamer> myRecorder;
  const std::unique_ptr<Event> myEventTable;
  const int myMode = 0;
  bool myQuitRequested = false;
  bool myScrambleRam = false;

private:
  struct PaddleMotion
  {
    int speed = 0;
  };

  std::string slotFileName() const;
  void announce(const std::string& text);

  OSystem* const myHost;

  // Event codes, by stick and then by the stick's input and its direction.
  std::array<int, keyCount> myKeyTable = {};
  std::array<int, stickCount* buttonCount> myJoyButtonTable = {};
  std::array<int, stickCount* axisCount* 2> myJoyAxisTable = {};
  std::array<int, stickCount* hatCount* 4> myJoyHatTable = {};

  std::array<std::string, Event::CodeCount> myActionNames;
  std::array<std::string, keyCount> myKeyNames;
  int myStateSlot = 0;
  bool myPaused = false;
  bool myGrabMouse;
  uInt8 myMousePaddle = 0;
  int myPaddleThreshold = 0;
  std::array<PaddleMotion, paddleCount> myPaddleMotion;
};

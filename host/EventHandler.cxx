/*
 * Keeps the tables that map keys and joystick inputs to event codes, together with the paddle
 * settings and the current state slot. Changes are checked against the table sizes, and the bind
 * operations write the whole table to the settings as text, from which the key table is read back
 * at construction. Events go straight into the Event table, and messages to the host's display.
 * The host must have its settings before this object is built, and its display and sound before
 * resumePlay() or pause().
 */
#include "host/EventHandler.hxx"

#include <SDL.h>
#include <algorithm>
#include <sstream>

#include "emucore/OSystem.hxx"
#include "emucore/Settings.hxx"

namespace {

// bindKey() refuses this key and unbindEvent() passes over it.
constexpr int reservedKey = SDLK_TAB;
constexpr int stateSlotCount = 10;
constexpr int restingPaddle = 1000000; // the resistance at the end of its travel
constexpr Event::Code paddlePots[] = {Event::Paddle0Pot, Event::Paddle1Pot, Event::Paddle2Pot,
                                      Event::Paddle3Pot};

bool isBelow(int value, int count)
{
  return value >= 0 && value < count;
}

bool isCode(int code)
{
  return isBelow(code, Event::CodeCount);
}

// The settings count paddles from one: paddle 0 has its speed under "p1speed".
std::string paddleSpeedKey(int paddle)
{
  return "p" + std::to_string(paddle + 1) + "speed";
}

// A mapping text is the number of event codes and then a table's entries, as in "75:0:0:12:".
template <typename Table>
std::string mappingText(const Table& table)
{
  std::string text = std::to_string(Event::CodeCount) + ":";
  for (int code : table)
    text += std::to_string(code) + ":";
  return text;
}

// Leaves the table alone unless the text fits it exactly.
template <typename Table>
void parseMapping(std::string text, Table& table)
{
  std::replace(text.begin(), text.end(), ':', ' ');
  std::istringstream words(text);
  int number = 0;
  // Codes are plain numbers, so a text made for another number of events might mean different
  // ones.
  if (!(words >> number) || number != Event::CodeCount)
    return;

  // Filled apart from the real table, so that a bad entry halfway through changes nothing.
  Table parsed;
  for (int& code : parsed) {
    if (!(words >> code) || !isCode(code))
      return;
  }
  // One more number means that the text belongs to a longer table.
  if (!(words >> number))
    table = parsed;
}

} // namespace

EventHandler::EventHandler(OSystem* host)
    : myRecorder(std::make_unique<EventStreamer>(host)),
      myEventTable(std::make_unique<Event>(myRecorder.get())), myHost(host),
      myGrabMouse(host->myConfig->lookupBool("grabmouse"))
{
  // The host can reach this object from here on, before the tables and paddle settings below are
  // filled in.
  host->myEvents = this;

  myActionNames[Event::TvColor] = "Color Mode";
  myActionNames[Event::TvMono] = "BW Mode";
  myActionNames[Event::LeftDiffA] = "Left Difficulty A";
  myActionNames[Event::LeftDiffB] = "Left Difficulty B";
  myActionNames[Event::RightDiffA] = "Right Difficulty A";
  myActionNames[Event::RightDiffB] = "Right Difficulty B";

  // If the setting is missing or does not fit, the key table keeps its zeros.
  readKeyTable();
  // Without a message, since announcing would need the host's display. An unusable number leaves
  // paddle 0 selected.
  selectMousePaddle(host->myConfig->lookupInt("paddle"), false);
  storePaddleThreshold(host->myConfig->lookupInt("pthresh"));
}

void EventHandler::forwardEvent(int code, int value)
{
  myEventTable->set(Event::Code(code), value);
}

void EventHandler::requestRedraw()
{
  myHost->myDisplay->myRedrawNeeded = true;
}

void EventHandler::resumePlay(int)
{
  myStateSlot = 0;
  myQuitRequested = false;
  pause(false);

  // The pots come after clear(), which would otherwise wipe out their resting value.
  myEventTable->clear();
  for (int paddle = 0; paddle < paddleCount; ++paddle) {
    myPaddleMotion[paddle] = {};
    myEventTable->set(paddlePots[paddle], restingPaddle);
    // A stored speed outside 0 to 100 is refused, and the paddle then keeps the speed of 0 it was
    // just given.
    storePaddleSpeed(paddle, myHost->myConfig->lookupInt(paddleSpeedKey(paddle)));
  }
}

void EventHandler::pause(bool on)
{
  // Passed on even when nothing changes, which is how resumePlay() brings palette and sound into
  // line for a new game.
  myPaused = on;
  myHost->myDisplay->refreshPalette();
  myHost->myAudio->mute(on);
  myHost->onPause(on);
}

void EventHandler::storePaddleSpeed(int paddle, int value)
{
  if (!isBelow(paddle, paddleCount) || !isBelow(value, 101))
    return;
  // Maps 0 to 100 onto 20000 to 70000, so 50 gives 45000. The setting keeps the value as it was
  // passed in.
  myPaddleMotion[paddle].speed = value * 500 + 20000;
  myHost->myConfig->storeInt(paddleSpeedKey(paddle), value);
}

void EventHandler::storePaddleThreshold(int threshold)
{
  myPaddleThreshold = threshold;
  myHost->myConfig->storeInt("pthresh", threshold);
}

void EventHandler::selectMousePaddle(int number, bool showMessage)
{
  if (!isBelow(number, paddleCount))
    return;
  myMousePaddle = number;
  if (showMessage)
    announce("Mouse is paddle " + std::to_string(number));
  myHost->myConfig->storeInt("paddle", number);
}

void EventHandler::moveMousePointer(int x, int y)
{
  SDL_WarpMouse(x, y);
}

void EventHandler::putJoyButton(int code, int stick, int button)
{
  // Each stick has a run of 24 entries: button 5 of stick 2 is entry 2 * 24 + 5 = 53.
  if (isCode(code) && isBelow(stick, stickCount) && isBelow(button, buttonCount))
    myJoyButtonTable[stick * buttonCount + button] = code;
}

void EventHandler::putJoyAxis(int code, int stick, int axis, int value)
{
  // Each axis has two entries, the second for positive values. Stick 1, axis 2 and value 1 give (1
  // * 16 + 2) * 2 + 1 = 37; zero counts as negative.
  if (isCode(code) && isBelow(stick, stickCount) && isBelow(axis, axisCount))
    myJoyAxisTable[(stick * axisCount + axis) * 2 + (value > 0)] = code;
}

void EventHandler::putJoyHat(int code, int stick, int hat, int direction)
{
  // Each hat has four entries, one for each direction: stick 1, hat 0 and direction 3 give (1 * 16
  // + 0) * 4 + 3 = 67.
  if (isCode(code) && isBelow(stick, stickCount) && isBelow(hat, hatCount) && isBelow(direction, 4))
    myJoyHatTable[(stick * hatCount + hat) * 4 + direction] = code;
}

void EventHandler::bindJoyButton(int code, int stick, int button)
{
  putJoyButton(code, stick, button);
  storeJoyButtonTable();
}

void EventHandler::bindJoyAxis(int code, int stick, int axis, int value)
{
  putJoyAxis(code, stick, axis, value);
  storeJoyAxisTable();
}

void EventHandler::bindJoyHat(int code, int stick, int hat, int direction)
{
  putJoyHat(code, stick, hat, direction);
  storeJoyHatTable();
}

bool EventHandler::bindKey(int code, int key)
{
  if (key == reservedKey || !isCode(code) || !isBelow(key, keyCount))
    return false;
  myKeyTable[key] = code;
  storeKeyTable();
  return true;
}

void EventHandler::unbindEvent(int code)
{
  // Several keys may share a code, so the search goes on after the first.
  for (int key = 0; key < keyCount; ++key) {
    if (key != reservedKey && myKeyTable[key] == code)
      myKeyTable[key] = Event::NoEvent;
  }
  storeKeyTable();
}

void EventHandler::readKeyTable()
{
  parseMapping(myHost->myConfig->lookupString("keymap"), myKeyTable);
}

void EventHandler::storeKeyTable()
{
  myHost->myConfig->storeString("keymap", mappingText(myKeyTable));
}

void EventHandler::storeJoyButtonTable()
{
  myHost->myConfig->storeString("joymap", mappingText(myJoyButtonTable));
}

void EventHandler::storeJoyAxisTable()
{
  myHost->myConfig->storeString("joyaxismap", mappingText(myJoyAxisTable));
}

void EventHandler::storeJoyHatTable()
{
  myHost->myConfig->storeString("joyhatmap", mappingText(myJoyHatTable));
}

void EventHandler::defaultJoyAxisTable()
{
  // Zeroed first, so that no old binding survives where the host sets no default. Storing comes
  // last, to include what the host has put in.
  myJoyAxisTable = {};
  myHost->defaultJoyAxes();
  storeJoyAxisTable();
}

void EventHandler::defaultJoyHatTable()
{
  myJoyHatTable = {};
  myHost->defaultJoyHats();
  storeJoyHatTable();
}

void EventHandler::defaultJoyTables()
{
  defaultJoyAxisTable();
  defaultJoyHatTable();
}

void EventHandler::nextStateSlot()
{
  // Slot 9 is followed by slot 0.
  myStateSlot = (myStateSlot + 1) % stateSlotCount;
  announce("Changed to slot " + std::to_string(myStateSlot));
}

void EventHandler::writeSlotState()
{
  const std::string slot = std::to_string(myStateSlot);
  Serializer out;
  if (!out.open(slotFileName()))
    announce("Error saving state file");
  else if (myHost->storeMachine(out))
    announce("State " + slot + " saved");
  else
    announce("Error saving state " + slot);
}

void EventHandler::writeSlotStateAt(int slot)
{
  if (!isBelow(slot, stateSlotCount))
    return;
  // The slot stays selected, so later saves and loads without a number use it too.
  myStateSlot = slot;
  writeSlotState();
}

void EventHandler::readSlotState()
{
  // A file that cannot be opened and one whose contents the machine refuses get different
  // messages.
  const std::string slot = std::to_string(myStateSlot);
  Deserializer in;
  if (!in.open(slotFileName()))
    announce("Error loading state " + slot);
  else if (myHost->restoreMachine(in))
    announce("State " + slot + " loaded");
  else
    announce("Invalid state " + slot + " file");
}

void EventHandler::readSlotStateAt(int slot)
{
  if (!isBelow(slot, stateSlotCount))
    return;
  myStateSlot = slot;
  readSlotState();
}

void EventHandler::requestSnapshot()
{
  announce("Snapshots unsupported");
}

std::string EventHandler::slotFileName() const
{
  // The game's digest keeps the states of different games apart: digest "ab12" and slot 3 give
  // "ab12.st3" in the state folder.
  return myHost->myStateFolder + "/" + myHost->gameDigest() + ".st" + std::to_string(myStateSlot);
}

void EventHandler::announce(const std::string& text)
{
  myHost->myDisplay->announce(text);
}

/*
 * Builds one machine from a cartridge image and the host's settings, and carries out the commands
 * that alter it while it runs. The constructor settles the properties first, since the screen
 * check, the controllers and the cartridge type depend on them. It changes the host's frame rate,
 * picture and sound only after the board is complete, and an early return leaves the console
 * unassembled. The later commands mostly store a property or setting and then pass its effect on
 * to the display, the sound or the bus.
 */
#include "emucore/Console.hxx"

#include <cstdlib>

#include "emucore/BoosterGrip.hxx"
#include "emucore/Cart.hxx"
#include "emucore/ConsoleHost.hxx"
#include "emucore/Driving.hxx"
#include "emucore/Keyboard.hxx"
#include "emucore/M6502High.hxx"
#include "emucore/M6502Low.hxx"
#include "emucore/M6532.hxx"
#include "emucore/Paddles.hxx"
#include "emucore/PictureOutput.hxx"
#include "emucore/PropsSet.hxx"
#include "emucore/Settings.hxx"
#include "emucore/Sound.hxx"
#include "emucore/Switches.hxx"
#include "emucore/TIA.hxx"

namespace {

// Settings that replace a game's properties; a later one wins.
const std::pair<const char*, PropertyKey> propertyOverrides[] = {
    {"type", CartridgeType},         {"ld", ConsoleLeftDifficulty}, {"rd", ConsoleRightDifficulty},
    {"tv", ConsoleTelevisionType},   {"sp", ConsoleSwapPorts},      {"lc", ControllerLeft},
    {"rc", ControllerRight},         {"bc", ControllerLeft},        {"bc", ControllerRight},
    {"format", DisplayFormat},       {"xstart", DisplayXStart},     {"ystart", DisplayYStart},
    {"width", DisplayWidth},         {"height", DisplayHeight},     {"pp", DisplayPhosphor},
    {"hmove", EmulationHmoveBlanks},
};

std::unique_ptr<Controller> makeController(const std::string& kind, Controller::Port port,
                                           const Event& events)
{
  if (kind == "BOOSTER-GRIP")
    return std::make_unique<BoosterGrip>(port, events);
  if (kind == "DRIVING")
    return std::make_unique<Driving>(port, events);
  if (kind == "KEYBOARD" || kind == "KEYPAD")
    return std::make_unique<Keyboard>(port, events);
  if (kind == "PADDLES")
    return std::make_unique<Paddles>(port, events);
  // An unknown kind is no error and gives a joystick.
  return std::make_unique<Joystick>(port, events);
}

std::unique_ptr<M6502> makeProcessor(const Settings& settings)
{
  if (settings.lookupString("cpu") == "low")
    return std::make_unique<M6502Low>(1);
  return std::make_unique<M6502High>(1);
}

std::string stateText(const std::string& subject, bool on)
{
  return subject + (on ? " enabled" : " disabled");
}

} // namespace

// How one number of the picture's geometry may be changed.
struct Console::Stepping
{
  PropertyKey key;
  const char* label;
  int step;
  // Both limits apply to the value after the step, each only in its own direction.
  int lowest;
  int highest;
};

Console::Console(const uInt8* image, uInt32 size, const std::string& md5, ConsoleHost* host)
    : myHost(host), myInputEvents(&host->events())
{
  // The lookup comes first, so that the user's settings win over the stored properties.
  myHost->myGameProps->lookup(md5, myGameProperties);
  applyPropertyOverrides();

  // The default height is an NTSC picture's; a PAL one has more lines.
  if (myGameProperties.get(DisplayFormat) == "PAL" && myGameProperties.get(DisplayHeight) == "210")
    myGameProperties.set(DisplayHeight, "250");

  if (!pictureFitsScreen()) {
    myHost->display().announce("PAL ROMS not supported, screen too small", 4, 262);
    return;
  }

  // Controllers and switches exist before assembleBoard hands this console to the chips.
  connectControllers();
  myPanelSwitches = std::make_unique<Switches>(*myInputEvents, myGameProperties);
  if (!assembleBoard(image, size))
    return;
  // The processor takes its start address from the reset vector in the cartridge, so the reset
  // waits until everything is attached.
  myBus->reset();

  // A setting of zero or less leaves the rate to the television format.
  const int chosenRate = myHost->myConfig->lookupInt("framerate");
  const uInt32 frameRate = chosenRate > 0 ? chosenRate : formatFrameRate();
  myHost->changeFrameRate(frameRate);
  prepareVideo();
  prepareSound(frameRate);
  myAssembled = true;
}

// Defined here because the header only declares Switches and System, and unique_ptr needs the
// complete types to delete them.
Console::~Console() = default;

void Console::connectSound()
{
  myVideoSource->attachSound(myHost->sound());
}

void Console::glitchMemory()
{
  // The step is 0 to 3, so some addresses are skipped and others hit several times. The AND can
  // clear bits of the value read but never set one.
  for (uInt16 address = 0; address < 256; address += std::rand() % 4) {
    const uInt8 value = myBus->peek(address);
    myBus->poke(address, value & std::rand());
  }
}

void Console::refreshVideoPalette()
{
  myHost->display().loadPalette(myVideoSource->palette());
}

void Console::applySoundChannels(uInt32 channels)
{
  // The sound gets the count as it is, while the property knows two words: 2 becomes Stereo, any
  // other count Mono.
  myHost->sound().setChannelCount(channels);
  myGameProperties.set(CartridgeSound, channels == 2 ? "Stereo" : "Mono");
}

void Console::setAllTiaBits(bool on)
{
  myBus->tiaDevice()->enableObjects(on);
  announce(stateText("TIA bits", on));
}

void Console::flipTiaBit(int bit, const std::string& name)
{
  announce(stateText(name, myBus->tiaDevice()->toggleObject(bit)));
}

void Console::switchPhosphor()
{
  // The value is stored as Yes or No but compared in capitals, so the toggle depends on get()
  // returning capitals.
  const bool on = myGameProperties.get(DisplayPhosphor) != "YES";
  myGameProperties.set(DisplayPhosphor, on ? "Yes" : "No");
  announce(stateText("Phosphor effect", on));
  myHost->display().usePhosphor(on);
  refreshVideoPalette();
}

void Console::cyclePalette(const std::string& name)
{
  // With a name given, current stays empty and the name alone decides; any but Original or Z26
  // selects standard. Without one, the stored setting steps from standard to original, to z26 and
  // back to standard.
  const std::string current = name.empty() ? myHost->myConfig->lookupString("palette") : "";
  const char* chosen = "standard";
  if (name == "Original" || current == "standard")
    chosen = "original";
  else if (name == "Z26" || current == "original")
    chosen = "z26";
  myHost->myConfig->storeString("palette", chosen);
  refreshVideoPalette();
}

void Console::switchTvFormat()
{
  const std::string format = myGameProperties.get(DisplayFormat);
  // Any other format is kept and the machine is not reset, but the palette and the frame rates are
  // still sent again.
  if (format == "NTSC" || format == "PAL") {
    const std::string other = format == "NTSC" ? "PAL" : "NTSC";
    myGameProperties.set(DisplayFormat, other);
    myBus->reset();
    announce(other + " Mode");
  }
  refreshVideoPalette();
  myHost->changeFrameRate(formatFrameRate());
  myHost->sound().changeFrameRate(formatFrameRate());
}

void Console::stepHeight(int direction)
{
  stepGeometry({DisplayHeight, "Height", 1, 100, 256}, direction);
}

void Console::stepXStart(int direction)
{
  stepGeometry({DisplayXStart, "XStart", 4, 0, 80}, direction);
}

void Console::stepWidth(int direction)
{
  stepGeometry({DisplayWidth, "Width", 4, 80, 160}, direction);
}

void Console::stepYStart(int direction)
{
  stepGeometry({DisplayYStart, "YStart", 1, 0, 64}, direction);
}

void Console::applyPropertyOverrides()
{
  for (const auto& [setting, property] : propertyOverrides) {
    const std::string& value = myHost->myConfig->lookupString(setting);
    // An empty setting counts as not given. The entry bc appears once for each controller and
    // comes after lc and rc, so it overrides both.
    if (!value.empty())
      myGameProperties.set(property, value);
  }
}

// The host shows each of the TIA's pixels twice as wide.
bool Console::pictureFitsScreen() const
{
  int width = 0;
  int height = 0;
  myHost->queryScreenSize(width, height);
  // A width of 160 needs 320 screen pixels. Int64 keeps the doubling from overflowing when the
  // properties hold a huge width.
  return width >= Int64(2) * myGameProperties.getInt(DisplayWidth) &&
         height >= myGameProperties.getInt(DisplayHeight);
}

void Console::connectControllers()
{
  Controller::Port left = Controller::LeftPort;
  Controller::Port right = Controller::RightPort;
  // The swap exchanges the ports whose events the controllers answer from, not the controllers
  // themselves. Any value but NO swaps.
  if (myGameProperties.get(ConsoleSwapPorts) != "NO")
    std::swap(left, right);
  myLeftController = makeController(myGameProperties.get(ControllerLeft), left, *myInputEvents);
  myRightController = makeController(myGameProperties.get(ControllerRight), right, *myInputEvents);
}

bool Console::assembleBoard(const uInt8* image, uInt32 size)
{
  myBus = std::make_unique<System>(13, 6);
  auto processor = makeProcessor(*myHost->myConfig);
  auto riot = std::make_unique<M6532>(*this);
  auto tia = std::make_unique<TIA>(*this, *myHost->myConfig);
  tia->attachSound(myHost->sound());
  // Created before anything is attached: on failure the local pointers free the chips, and
  // myVideoSource is still null.
  auto cartridge = Cartridge::create(image, size, myGameProperties);
  if (!cartridge)
    return false;

  // The bus takes ownership below, so the plain pointers are taken while the unique_ptrs still
  // hold the objects.
  myVideoSource = tia.get();
  myGameCart = cartridge.get();
  myRiotChip = riot.get();

  // This order is the state file's, and lets a cartridge take over pages of the TIA.
  myBus->attach(processor.release());
  myBus->attach(riot.release());
  myBus->attach(tia.release());
  myBus->attach(cartridge.release());
  return true;
}

uInt32 Console::formatFrameRate() const
{
  return myGameProperties.get(DisplayFormat) == "PAL" ? 50 : 60;
}

void Console::prepareVideo()
{
  myHost->display().setup("", 2 * myVideoSource->width(), myVideoSource->height(), true);
  myHost->display().usePhosphor(myGameProperties.get(DisplayPhosphor) == "YES");
  refreshVideoPalette();
}

void Console::prepareSound(uInt32 frameRate)
{
  Sound& sound = myHost->sound();
  // Closed while the channel count and the rate change, so that it opens with both in place.
  sound.close();
  sound.setChannelCount(myGameProperties.get(CartridgeSound) == "STEREO" ? 2 : 1);
  sound.changeFrameRate(frameRate);
  sound.open();
}

void Console::stepGeometry(const Stepping& stepping, int direction)
{
  if (direction != 1 && direction != -1)
    return;

  const std::string label = stepping.label;
  const Int64 value = Int64(myGameProperties.getInt(stepping.key)) + direction * stepping.step;
  const bool isHorizontal = stepping.key == DisplayXStart || stepping.key == DisplayWidth;
  // The edge before the step. With XStart 8 and width 152 it is 160, so a further step of 4 would
  // reach 164 and is refused below.
  const uInt32 rightEdge =
      uInt32(myGameProperties.getInt(DisplayXStart)) + myGameProperties.getInt(DisplayWidth);

  // Only the limit ahead is tested, so a value outside the range can still step back: a height of
  // 300 may go down to 299.
  if (direction == -1 && value < stepping.lowest)
    return announce(label + " at minimum");
  // A growing width must also land on a multiple of 4; from 150 the step would give 154, which is
  // refused.
  if (direction == 1 && (value > stepping.highest || (stepping.key == DisplayWidth && value % 4)))
    return announce(label + " at maximum");
  if (direction == 1 && isHorizontal && rightEdge + stepping.step > 160)
    return announce(label + " no effect");

  myGameProperties.set(stepping.key, std::to_string(value));
  // The reset precedes prepareVideo, which takes the picture's size from the TIA and not from the
  // properties.
  myBus->reset();
  prepareVideo();
  announce(label + " " + std::to_string(value));
}

void Console::announce(const std::string& text) const
{
  myHost->display().announce(text, 7, 260);
}

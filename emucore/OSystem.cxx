/*
 * Starts games and ties the outputs, the console and the frame timing together. startGame reads a
 * plain or zipped image, computes its digest, sees to it that the properties set has a name for
 * that digest, and then builds a Console that takes over only once it has assembled. Storing and
 * restoring a state go through the running console and pass its digest along. The event handler
 * must be registered before controls, audio or a game are set up, because those methods
 * dereference myEvents.
 */
#include "emucore/OSystem.hxx"

#include <filesystem>
#include <iostream>
#include <strings.h>
#include <unzip.h>

#include "emucore/Console.hxx"
#include "emucore/MD5.hxx"
#include "emucore/PropsSet.hxx"
#include "emucore/System.hxx"
#include "host/AbstractFilesystemNode.hxx"
#include "host/BackendFactory.hxx"
#include "host/EventHandler.hxx"

namespace {

bool isImageName(const std::string& name)
{
  // A shorter name would make the subtraction below wrap around and index far outside the string.
  if (name.size() < 4)
    return false;
  const char* ending = &name[name.size() - 4];
  return strcasecmp(ending, ".bin") == 0 || strcasecmp(ending, ".a26") == 0;
}

// Makes the first entry that is named like an image the current one, or else the last entry.
bool findImageEntry(unzFile archive, unz_file_info& entry)
{
  if (unzGoToFirstFile(archive) != UNZ_OK)
    return false;
  char name[1024] = {};
  do {
    // One byte is held back because the library adds no terminator to a name that fills the
    // buffer; the zeroed last byte then ends it.
    if (unzGetCurrentFileInfo(archive, &entry, name, sizeof name - 1, nullptr, 0, nullptr, 0) !=
        UNZ_OK)
      return false;
  } while (!isImageName(name) && unzGoToNextFile(archive) == UNZ_OK);
  return true;
}

std::optional<Image> readArchivedImage(unzFile archive)
{
  unz_file_info entry;
  // The size is the archive's own claim, so it is checked before that much memory is allocated.
  if (!findImageEntry(archive, entry) || entry.uncompressed_size > maxImageSize ||
      unzOpenCurrentFile(archive) != UNZ_OK)
    return std::nullopt;

  Image image(entry.uncompressed_size);
  // The library returns the number of bytes read, or a negative error code, so one comparison
  // catches both a short read and a failure.
  const bool whole = unzReadCurrentFile(archive, image.data(), image.size()) == int(image.size());
  if (unzCloseCurrentFile(archive) != UNZ_OK || !whole) // closing checks the CRC
    return std::nullopt;
  return image;
}

std::optional<Image> readPlainOrArchivedImage(const std::string& path)
{
  // With an error code the query reports a bad path as false instead of throwing.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored))
    return std::nullopt;
  // unzOpen gives null for a file that is not a ZIP archive, which is then read as a plain image.
  // The unique_ptr calls unzClose only for a non-null handle.
  const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen(path.c_str()), unzClose);
  return archive ? readArchivedImage(archive.get()) : readImage(path);
}

void provideFolder(const std::string& path)
{
  if (!AbstractFilesystemNode::directoryPresent(path))
    AbstractFilesystemNode::createDirectory(path);
}

bool failWith(const std::string& message)
{
  std::cerr << "ERROR: " << message << " ..." << std::endl;
  return false;
}

} // namespace

// Defined here, where Console is a complete type, as the unique_ptr member requires.
OSystem::OSystem() = default;

OSystem::~OSystem()
{
  // The console goes first: it was given this host, whose display() and sound() dereference the
  // two pointers reset next.
  myMachine.reset();
  myDisplay.reset();
  myAudio.reset();
}

void OSystem::defaultJoyButtons()
{
  myEvents->putJoyButton(Event::Stick0Fire, 0, 0);
  myEvents->putJoyButton(Event::Stick1Fire, 1, 0);
}

void OSystem::defaultJoyAxes()
{
  for (int stick : {0, 1}) {
    // The distance between the two sticks' events: 0 for stick 0, and for stick 1 the step from
    // Stick0Up to Stick1Up. It works for all four directions only while Event lists them in the
    // same order for both sticks.
    const int player = stick * (Event::Stick1Up - Event::Stick0Up);
    myEvents->putJoyAxis(Event::Stick0Left + player, stick, 0, -1);
    myEvents->putJoyAxis(Event::Stick0Right + player, stick, 0, 1);
    myEvents->putJoyAxis(Event::Stick0Up + player, stick, 1, -1);
    myEvents->putJoyAxis(Event::Stick0Down + player, stick, 1, 1);
  }
}

void OSystem::changeFrameRate(uInt32 fps)
{
  ALWAYS_ASSERT(fps > 0);
  myFramesPerSecond = fps;
  // Whole microseconds, rounded down: 60 frames per second give 16666.
  myFrameMicros = 1000000 / fps;
}

Event& OSystem::events()
{
  return *myEvents->myEventTable;
}

bool OSystem::buildScreen()
{
  myDisplay.reset();
  myDisplay = BackendFactory::newVideoOutput(this);
  return true;
}

void OSystem::buildAudio()
{
  myAudio.reset();
  myAudio = BackendFactory::newAudioOutput(this);

  const int mode = myEvents->myMode;
  const bool inGame = mode == 1 || (mode >= 3 && mode <= 5);
  // The device is new, so a console that is already running has to be connected to it again.
  if (inGame && runningConsole())
    myMachine->connectSound();
}

void OSystem::resetHostState()
{
  // Needs both outputs to exist. The console itself is left in place.
  myAudio->close();
  changeFrameRate(60);
  myEvents->resumePlay(2);
  myEvents->requestRedraw();
  myDisplay->gameStarted();
}

bool OSystem::startGame(const std::string& romPath)
{
  const std::string path = romPath.empty() ? myRomPath : romPath;
  if (path.empty())
    return failWith("Rom file not specified");

  std::string md5;
  Image image;
  if (!loadRomImage(path, md5, image))
    return failWith("Couldn't open " + path);

  // A console that does not assemble gives up before it sets up the frame rate, the picture or the
  // sound, so the running game goes on as if nothing had been tried.
  auto machine = std::make_unique<Console>(image.data(), image.size(), md5, this);
  if (!machine->isAssembled())
    return failWith("Couldn't create console for " + path);

  // The new console's sound set-up has already closed the device, which silenced the old console,
  // and opened it again for the new game; closing it here would leave the new game mute.
  myMachine = std::move(machine);
  myRomPath = path;
  myEvents->resumePlay(1);
  myDisplay->gameStarted();
  return true;
}

bool OSystem::loadRomImage(const std::string& path, std::string& md5, Image& image)
{
  std::optional<Image> bytes = readPlainOrArchivedImage(path);
  // md5 and image are still untouched here, so a failed load changes neither. An empty archive
  // entry is refused at this point too.
  if (!bytes || bytes->empty())
    return false;

  image = std::move(*bytes);
  md5 = md5HexDigest(image.data(), image.size());
  // Comes before startGame builds the console, so a lookup by this digest already finds a name.
  registerIfUnknown(md5, path);
  return true;
}

Console* OSystem::runningConsole() const
{
  return myMachine && myMachine->isAssembled() ? myMachine.get() : nullptr;
}

std::string OSystem::gameDigest() const
{
  return runningConsole() ? myMachine->properties().get(CartridgeMD5) : "";
}

bool OSystem::storeMachine(Serializer& out)
{
  return runningConsole() && myMachine->bus().storeState(gameDigest(), out);
}

bool OSystem::restoreMachine(Deserializer& in)
{
  return runningConsole() && myMachine->bus().restoreState(gameDigest(), in);
}

void OSystem::changeBaseFolder(const std::string& path)
{
  myBaseFolder = path;
  provideFolder(path);
}

void OSystem::changeStateFolder(const std::string& path)
{
  myStateFolder = path;
  provideFolder(path);
}

void OSystem::registerIfUnknown(const std::string& md5, const std::string& path)
{
  Properties record;
  myGameProps->lookup(md5, record);
  // "Untitled" is the default, so any other name means that a user record or the database knows
  // the game.
  if (record.get(CartridgeName) != "Untitled")
    return;
  // For an unknown digest the lookup gives plain defaults, whose digest is empty, and insert files
  // records by digest.
  record.set(CartridgeMD5, md5);
  // "roms/pong.bin" gives "pong.bin". Without a slash, rfind returns npos, which wraps to 0 when 1
  // is added, so the whole path is kept.
  record.set(CartridgeName, path.substr(path.rfind('/') + 1));
  myGameProps->insert(record, true);
}

/*
 * Turns the front end's plain function calls into calls on the running emulator. They all start
 * from activeHost, which is null outside emulator_main(), and runningConsole() joins that test
 * with the one for a console.
 */
#include "port/CoreBridge.hxx"

#include "emucore/Console.hxx"
#include "emucore/Deserializer.hxx"
#include "emucore/OSystem.hxx"
#include "emucore/Serializer.hxx"
#include "emucore/System.hxx"
#include "host/EventHandler.hxx"
#include "host/FrontEnd.hxx"
#include "port/EmulatorMain.hxx"

namespace {

Console* runningConsole()
{
  return activeHost ? activeHost->runningConsole() : nullptr;
}

} // namespace

void core_render_frame()
{
  if (runningConsole())
    activeHost->myDisplay->convertFrame(screen_pitch(), back_pixel_at(0, 0));
}

void core_reset()
{
  if (Console* console = runningConsole())
    console->bus().reset();
}

void core_set_event(int event, int value)
{
  if (activeHost)
    activeHost->myEvents->forwardEvent(event, value);
}

void core_set_analog_event(int event, int value)
{
  core_set_event(event, value);
}

int core_peek(uInt16 address, uInt8* value)
{
  *value = 0;
  Console* console = runningConsole();
  return console && console->bus().peekDirect(address, *value);
}

int core_poke(uInt16 address, uInt8 value)
{
  Console* console = runningConsole();
  return console && console->bus().pokeDirect(address, value);
}

int core_address_space_size()
{
  // 65,536 addresses, the full range of the uInt16 that core_peek() and core_poke() take.
  return 0x10000;
}

int core_load_rom(const char* path)
{
  return activeHost && activeHost->startGame(path);
}

int core_load_state(const char* path)
{
  Deserializer in;
  // The tests run from left to right, so without a console or a readable file the machine is not
  // touched.
  return runningConsole() && in.open(path) && activeHost->restoreMachine(in) ? 0 : 1;
}

int core_save_state(const char* path)
{
  Serializer out;
  // Without a console the file is not even opened.
  return runningConsole() && out.open(path) && activeHost->storeMachine(out) ? 0 : 1;
}

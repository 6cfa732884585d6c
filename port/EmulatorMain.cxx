/*
 * Builds the emulator's objects, runs the main loop until it ends and takes everything down again.
 * Meanwhile activeHost lets the bridge functions reach the host.
 */
#include "port/EmulatorMain.hxx"

#include <SDL.h>
#include <iostream>

#include "emucore/PropsSet.hxx"
#include "host/EventHandler.hxx"
#include "port/CoreBridge.hxx"
#include "port/OSystemPSP.hxx"
#include "port/SettingsPSP.hxx"

OSystem* activeHost = nullptr;

namespace {

void loadUserProperties(OSystem& host)
{
  const std::string& chosenFile = host.myConfig->lookupString("pro");
  if (chosenFile.empty())
    host.myGameProps->load(host.myGamePropsFile, true);
  else
    host.myGameProps->load(chosenFile, false);
}

} // namespace

int emulator_main()
{
  auto host = std::make_unique<OSystemPSP>();
  activeHost = host.get();

  // These locals are declared after the host, so at the closing brace they would be destroyed
  // before it. That is why the host is reset by hand further down.
  SettingsPSP settings(host.get());
  host->prepare();
  EventHandler events(host.get());
  PropertiesSet gameProps(host.get());
  host->myGameProps = &gameProps;
  loadUserProperties(*host);

  if (host->buildScreen()) {
    host->buildAudio();
    host->startGame("./default.bin"); // without it the player can still load another
    host->runLoop();
  } else {
    std::cerr << "ERROR: Couldn't set up display.\n";
  }

  // The console goes before the settings and events that it refers to.
  host.reset();
  activeHost = nullptr;
  if (SDL_WasInit(SDL_INIT_VIDEO))
    SDL_Quit();
  return 0;
}

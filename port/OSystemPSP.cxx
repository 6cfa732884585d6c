#include "port/OSystemPSP.hxx"

#include <unistd.h>

#include "host/EventHandler.hxx"
#include "host/FrontEnd.hxx"

OSystemPSP::OSystemPSP()
{
  char buffer[128];
  const std::string folder = getcwd(buffer, sizeof buffer) ? buffer : "";
  changeBaseFolder(folder);
  changeStateFolder(folder + "/state");
}

void OSystemPSP::runLoop()
{
  screen_clear_pages();
  while (!myEvents->myQuitRequested) {
    myEvents->poll();
    myDisplay->update();
  }
}

uInt32 OSystemPSP::elapsedMicros()
{
  return platform_ticks() * 1000;
}

// More than the display has: PAL games would otherwise be refused. They are cropped when drawn.
void OSystemPSP::queryScreenSize(int& width, int& height)
{
  width = 480;
  height = 272;
}

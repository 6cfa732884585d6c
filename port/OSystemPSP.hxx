#pragma once

#include "emucore/OSystem.hxx"

// The handheld's application object. emulator_main() owns it.
class OSystemPSP : public OSystem
{
public:
  OSystemPSP();

  void runLoop() override;
  uInt32 elapsedMicros() override;
  void queryScreenSize(int& width, int& height) override;

  // The front end maps the buttons itself.
  void defaultJoyButtons() override {}
  void defaultJoyAxes() override {}
};

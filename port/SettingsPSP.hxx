#pragma once

#include "emucore/Settings.hxx"

// The settings as the handheld starts with them; it reads no settings file.
class SettingsPSP : public Settings
{
public:
  explicit SettingsPSP(ConsoleHost* host) : Settings(host)
  {
    storeBool("accurate", false);
    storeInt("zoom", 1);
    storeBool("sound", true);
    storeBool("pspoverclock", false);
    storeBool("joymouse", true);
  }
};

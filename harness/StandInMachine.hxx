/*
 * Builds a whole Console from a cartridge image, steps it by frames and boils the picture down to
 * a digest that runs can be compared by.
 */
#pragma once

#include <map>

#include "common/ImageFile.hxx"
#include "emucore/Console.hxx"
#include "emucore/MD5.hxx"
#include "emucore/Random.hxx"
#include "emucore/TIA.hxx"
#include "harness/StandInHost.hxx"

#ifdef ROM_FOLDER
// One of the cartridges assembled from roms/.
inline Image ownCartridge(const std::string& name)
{
  // value() throws when there is no image, so a missing cartridge stops the caller here.
  return readImage(ROM_FOLDER "/" + name + ".bin").value();
}
#endif

// A Console on a stand-in host, always the same for the same arguments.
struct StandInMachine
{
  using SettingValues = std::map<std::string, std::string>;

  explicit StandInMachine(const Image& image, const SettingValues& settings = {}, uInt32 seed = 1,
                          ScreenSize screen = {})
      : md5(md5HexDigest(image.data(), image.size())),
        console(image.data(), image.size(), md5, prepareHost(settings, seed, screen))
  {
  }

  System& bus() { return console.bus(); }
  TIA& tia() { return *bus().tiaDevice(); }

  void runFrames(int count)
  {
    while (count-- > 0)
      tia().update();
  }

  std::string frameDigest()
  {
    return md5HexDigest(tia().framePixels(), tia().width() * tia().height());
  }

  // The order of these members matters: the host and the digest must exist before the Console,
  // whose constructor arguments use both. prepareHost() runs as one of them, so screen, seed and
  // settings are in place before the Console starts.
  StandInHost host;
  const std::string md5;
  Console console;

private:
  ConsoleHost* prepareHost(const SettingValues& settings, uInt32 seed, ScreenSize screen)
  {
    host.screen = screen;
    Random::seed(seed);
    for (const auto& [key, value] : settings)
      host.settings.storeString(key, value);
    return &host;
  }
};

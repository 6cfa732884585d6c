#pragma once

#include <string>

#include "common/Array.hxx"

class ConsoleHost;

// The emulator's one store of named configuration values, all kept as text. The known keys are
// registered with their defaults and make up the settings file; any other key may be stored too.
class Settings : private NonCopyable
{
public:
  struct Setting
  {
    std::string key;
    std::string value;
    std::string loadedValue; // as last read from the settings file
  };

  // Registers the known keys, and itself as the host's settings.
  explicit Settings(ConsoleHost* host);

  // An empty store without a host.
  Settings() = default;

  virtual ~Settings() = default;

  virtual void loadFromFile();

  // Writes the file only when a known value differs from the one loaded.
  virtual void saveToFile();

  void printUsage() const;

  // Stores a command line's options, up to the first argument that is none. False means that the
  // program should stop: help was asked for, or an option lacks its value.
  bool parseArguments(int argc, char** argv);

  // A missing key reads as "", false, 0 and -1.0.
  const std::string& lookupString(const std::string& key) const;
  bool lookupBool(const std::string& key) const;
  int lookupInt(const std::string& key) const;
  float lookupFloat(const std::string& key) const;

  void storeString(const std::string& key, const std::string& value);
  void storeBool(const std::string& key, bool value);
  void storeInt(const std::string& key, int value);
  void storeFloat(const std::string& key, float value);

  // Set a key of one list and answer its position; `hint` is the position it is expected at.
  int setKnownValue(const std::string& key, const std::string& value, int hint = -1,
                    bool loaded = false);
  int setExtraValue(const std::string& key, const std::string& value, int hint = -1,
                    bool loaded = false);

  // -1 for a key that is not in that list.
  int indexOfKnown(const std::string& key) const;
  int indexOfExtra(const std::string& key) const;

  // Replaces the values of known keys that are out of range.
  void checkRanges();

private:
  const Setting* find(const std::string& key) const;
  bool differsFromFile() const;
  std::string filePath() const;

  ConsoleHost* myHost = nullptr;
  Common::Array<Setting> myKnownSettings;
  Common::Array<Setting> myExtraSettings;
};

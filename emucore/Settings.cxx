/*
 * Keeps settings as key and value text in two lists, the known ones registered from defaults and
 * the extra ones, with indexOf and setValue working on either. The typed stores convert to text
 * and go through storeString, which picks the list; the typed lookups parse the text again at
 * every call. loadFromFile and saveToFile deal with the known list alone, and a value that differs
 * from its loadedValue is what makes a save write. Ranges are enforced only when checkRanges is
 * called, so until then a lookup can return out-of-range text from the file or command line.
 */
#include "emucore/Settings.hxx"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "common/DraftFile.hxx"
#include "common/Text.hxx"
#include "emucore/ConsoleHost.hxx"

namespace {

using SettingList = Common::Array<Settings::Setting>;

// In the order of the settings file.
const struct
{
  const char* key;
  const char* value;
} defaults[] = {
    // clang-format off
    {"video", "soft"},
    {"dirtyrects", "true"},
    {"ppblend", "77"},
    {"gl_filter", "nearest"},
    {"gl_aspect", "2.0"},
    {"gl_fsmax", "false"},
    {"gl_lib", ""},
    {"zoom", "2"},
    {"fullscreen", "false"},
    {"center", "true"},
    {"grabmouse", "false"},
    {"palette", "standard"},
    {"debugheight", "0"},
    {"sound", "true"},
    {"fragsize", "512"},
    {"freq", "31400"},
    {"tiafreq", "31400"},
    {"volume", "100"},
    {"clipvol", "true"},
    {"keymap", ""},
    {"joymap", ""},
    {"joyaxismap", ""},
    {"joyhatmap", ""},
    {"paddle", "0"},
    {"sa1", "left"},
    {"sa2", "right"},
    {"joymouse", "false"},
    {"p1speed", "50"},
    {"p2speed", "50"},
    {"p3speed", "50"},
    {"p4speed", "50"},
    {"pthresh", "600"},
    {"showinfo", "false"},
    {"ssdir", ""},
    {"ssname", "romname"},
    {"sssingle", "false"},
    {"romdir", ""},
    {"rombrowse", "false"},
    {"lastrom", ""},
    {"modtime", ""},
    {"tiadefaults", "false"},
    // clang-format on
};

// clang-format off
const char fileHeading[] =
    ";  Velmar configuration file\n"
    ";\n"
    ";  Lines starting with ';' are comments and are ignored.\n"
    ";  Spaces and tabs are ignored.\n"
    ";\n"
    ";  Format MUST be as follows:\n"
    ";    command = value\n"
    ";\n"
    ";  Commmands are the same as those specified on the commandline,\n"
    ";  without the '-' character.\n"
    ";\n"
    ";  Values are the same as those allowed on the commandline.\n"
    ";  Boolean values are specified as 1 (or true) and 0 (or false)\n"
    ";\n";
// clang-format on

int indexOf(const SettingList& list, const std::string& key)
{
  for (int i = 0; i < list.size(); ++i) {
    if (list[i].key == key)
      return i;
  }
  return -1;
}

// The hint only saves a search: it counts if it lies inside the list and the key there matches,
// and otherwise the list is searched. A key found nowhere is appended, so a list holds no key
// twice. The result is the position used.
int setValue(SettingList& list, const std::string& key, const std::string& value, int hint,
             bool loaded)
{
  const bool hintHolds = hint >= 0 && hint < list.size() && list[hint].key == key;
  const int index = hintHolds ? hint : indexOf(list, key);
  if (index < 0) {
    // A value that did not come from the file gets an empty loadedValue, so a non-empty default
    // that the file lacks counts as a difference on saving.
    list.append({key, value, loaded ? value : ""});
    return list.size() - 1;
  }
  list[index].value = value;
  if (loaded)
    list[index].loadedValue = value;
  return index;
}

// Candidates are compared with ==, so a std::string is matched by content against C string
// literals.
template <typename T, typename Candidate>
bool isOneOf(const T& value, std::initializer_list<Candidate> candidates)
{
  return std::find(candidates.begin(), candidates.end(), value) != candidates.end();
}

// Example: "zoom " has its first other character at 0 and its last at 3, so 3 + 1 - 0 = 4
// characters remain. Text of spaces alone has no such position and must be caught before substr,
// which would throw.
std::string withoutOuterSpaces(const std::string& text)
{
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos)
    return "";
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

} // namespace

Settings::Settings(ConsoleHost* host) : myHost(host)
{
  host->myConfig = this;
  for (const auto& setting : defaults)
    setKnownValue(setting.key, setting.value);
}

void Settings::loadFromFile()
{
  std::ifstream in(filePath());
  if (!in) {
    std::cout << "Error: Couldn't load settings file\n";
    return;
  }

  for (std::string line; readContentLine(in, line);) {
    // The first '=' splits the line, so a value may itself contain one.
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
      continue;
    const std::string key = withoutOuterSpaces(line.substr(0, equals));
    const std::string value = withoutOuterSpaces(line.substr(equals + 1));
    const int index = indexOfKnown(key);
    // Unknown keys are dropped, and an empty value leaves the current one in place.
    if (index >= 0 && !value.empty())
      setKnownValue(key, value, index, true);
  }
}

void Settings::saveToFile()
{
  if (!differsFromFile())
    return;

  std::ostringstream out;
  out << fileHeading;
  for (int i = 0; i < myKnownSettings.size(); ++i)
    out << myKnownSettings[i].key << " = " << myKnownSettings[i].value << '\n';
  if (!replaceFile(filePath(), out.str()))
    std::cout << "Error: Couldn't save settings file\n";
}

bool Settings::parseArguments(int argc, char** argv)
{
  // Options come in pairs of name and value, hence the step of two; argv[0] is skipped.
  for (int i = 1; i < argc && argv[i][0] == '-'; i += 2) {
    const std::string key = argv[i] + 1;
    if (key == "help") {
      printUsage();
      return false;
    }
    // These flags take no value and end the parsing: whatever follows them is not looked at.
    if (isOneOf(key, {"listrominfo", "debug", "holdreset", "holdselect", "holdbutton0"})) {
      setExtraValue(key, "true");
      return true;
    }
    if (i + 1 == argc) {
      std::cerr << "Missing argument for '" << key << "'\n";
      return false;
    }
    storeString(key, argv[i + 1]);
  }
  return true;
}

const std::string& Settings::lookupString(const std::string& key) const
{
  // The result is a reference, so the text for a missing key must outlive the call.
  static const std::string missing;
  const Setting* setting = find(key);
  return setting ? setting->value : missing;
}

bool Settings::lookupBool(const std::string& key) const
{
  return isOneOf(lookupString(key), {"1", "true"});
}

int Settings::lookupInt(const std::string& key) const
{
  // atoi gives 0 for text that does not start with a number, such as "true".
  return std::atoi(lookupString(key).c_str());
}

float Settings::lookupFloat(const std::string& key) const
{
  // Asks find() directly, since lookupString could not tell a missing key from an empty value,
  // which reads as 0.
  const Setting* setting = find(key);
  return setting ? static_cast<float>(std::atof(setting->value.c_str())) : -1.0f;
}

void Settings::storeString(const std::string& key, const std::string& value)
{
  // The position found is passed on as the hint, which spares setValue a second search.
  const int index = indexOfKnown(key);
  if (index >= 0)
    setKnownValue(key, value, index);
  else
    setExtraValue(key, value);
}

void Settings::storeBool(const std::string& key, bool value)
{
  storeString(key, value ? "1" : "0");
}

void Settings::storeInt(const std::string& key, int value)
{
  storeString(key, std::to_string(value));
}

void Settings::storeFloat(const std::string& key, float value)
{
  std::ostringstream text;
  text << value;
  storeString(key, text.str());
}

int Settings::setKnownValue(const std::string& key, const std::string& value, int hint, bool loaded)
{
  return setValue(myKnownSettings, key, value, hint, loaded);
}

int Settings::setExtraValue(const std::string& key, const std::string& value, int hint, bool loaded)
{
  return setValue(myExtraSettings, key, value, hint, loaded);
}

int Settings::indexOfKnown(const std::string& key) const
{
  return indexOf(myKnownSettings, key);
}

int Settings::indexOfExtra(const std::string& key) const
{
  return indexOf(myExtraSettings, key);
}

// Replacements are stored without the loaded flag, so loadedValue keeps the file's text and a
// corrected file value is written by the next save.
void Settings::checkRanges()
{
  // The first choice is the replacement for any other text.
  const auto requireChoice = [this](const char* key, std::initializer_list<const char*> choices) {
    if (!isOneOf(lookupString(key), choices))
      setKnownValue(key, *choices.begin());
  };
  const auto requireRange = [this](const char* key, int lowest, int highest, const char* ifBelow,
                                   const char* ifAbove) {
    // Text that is no number reads as 0, so "big" for zoom lies below 1 and becomes "2".
    const int value = lookupInt(key);
    if (value < lowest || value > highest)
      setKnownValue(key, value < lowest ? ifBelow : ifAbove);
  };

  requireChoice("video", {"soft", "gl"});
  if (!isOneOf(lookupInt("fragsize"), {256, 512, 1024, 2048, 4096}))
    setKnownValue("fragsize", "512");
  requireRange("volume", 0, 100, "100", "100");
  requireRange("freq", 0, 48000, "31400", "31400");
  requireRange("tiafreq", 0, 48000, "31400", "31400");
  requireRange("zoom", 1, 6, "2", "2");
  requireRange("paddle", 0, 3, "0", "0");
  // Here each side goes to its nearest limit: 300 becomes 400 and 900 becomes 800.
  requireRange("pthresh", 400, 800, "400", "800");
  requireChoice("palette", {"standard", "original", "z26"});
  requireRange("ppblend", 0, 100, "0", "100");
  requireChoice("ssname", {"romname", "md5sum"});
}

const Settings::Setting* Settings::find(const std::string& key) const
{
  for (const SettingList* list : {&myKnownSettings, &myExtraSettings}) {
    const int index = indexOf(*list, key);
    if (index >= 0)
      return &(*list)[index];
  }
  return nullptr;
}

bool Settings::differsFromFile() const
{
  for (int i = 0; i < myKnownSettings.size(); ++i) {
    if (myKnownSettings[i].value != myKnownSettings[i].loadedValue)
      return true;
  }
  return false;
}

std::string Settings::filePath() const
{
  return myHost ? myHost->mySettingsFile : "";
}

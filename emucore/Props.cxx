/*
 * Keeps a cartridge's properties as texts indexed by PropertyKey, and converts them to and from
 * quoted text. keyTable steers this: it gives each key's name in files, its default, and whether
 * set turns the value into upper case. save leaves out values equal to their defaults and load
 * starts from the defaults, so changing a default also changes what existing files mean.
 */
#include "emucore/Props.hxx"

#include <cstdlib>
#include <iostream>
#include <sstream>

#include "common/Text.hxx"

namespace {

enum LetterCase
{
  Kept,
  Upper
};

// Indexed by PropertyKey, so the rows must follow the order of that enumeration; a row out of
// place would give keys the wrong name and default.
const struct
{
  const char* name;
  const char* defaultValue;
  LetterCase letterCase;
} keyTable[PropertyKeyCount] = {
    {"Cartridge.MD5", "", Kept},
    {"Cartridge.Manufacturer", "", Kept},
    {"Cartridge.ModelNo", "", Kept},
    {"Cartridge.Name", "Untitled", Kept},
    {"Cartridge.Note", "", Kept},
    {"Cartridge.Rarity", "", Kept},
    {"Cartridge.Sound", "MONO", Upper},
    {"Cartridge.Type", "AUTO-DETECT", Upper},
    {"Console.LeftDifficulty", "B", Upper},
    {"Console.RightDifficulty", "B", Upper},
    {"Console.TelevisionType", "COLOR", Upper},
    {"Console.SwapPorts", "NO", Upper},
    {"Controller.Left", "JOYSTICK", Upper},
    {"Controller.Right", "JOYSTICK", Upper},
    {"Display.Format", "NTSC", Upper},
    {"Display.XStart", "0", Kept},
    {"Display.Width", "160", Kept},
    {"Display.YStart", "34", Kept},
    {"Display.Height", "210", Kept},
    {"Display.Phosphor", "NO", Upper},
    {"Emulation.HmoveBlanks", "YES", Upper},
};

bool isValid(PropertyKey key)
{
  // Also turns away PropertyKeyCount, keyIndex's answer for an unknown name, so load skips such
  // lines without ending the record.
  return key >= 0 && key < PropertyKeyCount;
}

bool needsEscape(int character)
{
  return character == '"' || character == '\\';
}

// Reads the next quoted text; false when the stream ends before its closing quote.
bool readQuoted(std::istream& in, std::string& text)
{
  char character;
  while (in.get(character) && character != '"') {
  }
  while (in.get(character) && character != '"') {
    // A backslash is dropped only before a quote or another backslash: \" gives a quote, while the
    // one in C:\games stays. At the end of the stream peek gives a value that is neither.
    if (character == '\\' && needsEscape(in.peek()))
      in.get(character);
    text += character;
  }
  // get sets the fail state when it runs out of characters, so a missing opening or closing quote
  // shows up here.
  return !in.fail();
}

} // namespace

const std::string& Properties::get(PropertyKey key) const
{
  // Static, because the caller receives a reference that must outlive this call.
  static const std::string missing;
  return isValid(key) ? myValues[key] : missing;
}

void Properties::set(PropertyKey key, const std::string& value)
{
  if (!isValid(key))
    return;
  myValues[key] = value;
  // Names, notes and digests keep their spelling, while "ntsc" as the display format becomes
  // "NTSC".
  if (keyTable[key].letterCase == Kept)
    return;
  // Not toupper(): bytes outside ASCII must stay as they are in every locale.
  for (char& character : myValues[key]) {
    if (character >= 'a' && character <= 'z')
      character += 'A' - 'a';
  }
}

int Properties::getInt(PropertyKey key) const
{
  return std::atoi(get(key).c_str());
}

void Properties::restoreDefaults()
{
  for (int key = 0; key < PropertyKeyCount; ++key)
    myValues[key] = keyTable[key].defaultValue;
}

PropertyKey Properties::keyIndex(const std::string& name)
{
  int key = 0;
  while (key < PropertyKeyCount && name != keyTable[key].name)
    ++key;
  return PropertyKey(key);
}

void Properties::putQuoted(std::ostream& out, const std::string& text)
{
  out << '"';
  for (char character : text) {
    if (needsEscape(character))
      out << '\\';
    out << character;
  }
  out << '"';
}

std::string Properties::getQuoted(std::istream& in)
{
  std::string text;
  readQuoted(in, text);
  // Drops carriage returns anywhere in the text. With no closing quote, the result is whatever was
  // read up to the end.
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

void Properties::save(std::ostream& out) const
{
  for (int key = 0; key < PropertyKeyCount; ++key) {
    if (myValues[key] == keyTable[key].defaultValue)
      continue;
    putQuoted(out, keyTable[key].name);
    out << ' ';
    putQuoted(out, myValues[key]);
    out << '\n';
  }
  // load reads the empty quotes as a name, finds no value after them, and so ends the record.
  out << "\"\"\n\n";
}

void Properties::load(std::istream& in)
{
  // Clears what an earlier record left, as the file does not mention values that are at their
  // defaults.
  restoreDefaults();
  for (std::string line; readContentLine(in, line);) {
    std::istringstream fields(line);
    std::string name, value;
    // Any line that is not a name and a value ends the record, as the proper end line does.
    if (!readQuoted(fields, name) || !readQuoted(fields, value))
      return;
    set(keyIndex(name), value);
  }
}

void Properties::print() const
{
  std::cout << get(CartridgeMD5) << '|' << get(CartridgeName) << '|' << get(CartridgeRarity) << '|'
            << get(CartridgeManufacturer) << '|' << get(CartridgeNote) << '\n';
}

#pragma once

#include <array>
#include <iosfwd>
#include <string>

enum PropertyKey : int
{
  CartridgeMD5,
  CartridgeManufacturer,
  CartridgeModelNo,
  CartridgeName,
  CartridgeNote,
  CartridgeRarity,
  CartridgeSound,
  CartridgeType,
  ConsoleLeftDifficulty,
  ConsoleRightDifficulty,
  ConsoleTelevisionType,
  ConsoleSwapPorts,
  ControllerLeft,
  ControllerRight,
  DisplayFormat,
  DisplayXStart,
  DisplayWidth,
  DisplayYStart,
  DisplayHeight,
  DisplayPhosphor,
  EmulationHmoveBlanks,
  PropertyKeyCount
};

// What the emulator knows about one cartridge image, as one text per PropertyKey.
//
// In a properties file a record is one line per value that is not the default, such as
//   "Cartridge.Type" "F8"
// and then a line of just two quote characters.
class Properties
{
public:
  Properties() { restoreDefaults(); }
  Properties(const Properties&) = default;
  Properties& operator=(const Properties&) = default;
  virtual ~Properties() = default;

  void copyFrom(const Properties& other) { *this = other; }

  // A key outside the table reads as empty and ignores what is set.
  const std::string& get(PropertyKey key) const;
  void set(PropertyKey key, const std::string& value);

  // The value's leading decimal number; 0 when it has none.
  int getInt(PropertyKey key) const;

  void restoreDefaults();

  // PropertyKeyCount for an unknown name.
  static PropertyKey keyIndex(const std::string& name);

  static void putQuoted(std::ostream& out, const std::string& text);
  static std::string getQuoted(std::istream& in);

  void save(std::ostream& out) const;

  // Becomes the stream's next record. When the stream ends before the record does, it is left in
  // the failed state.
  void load(std::istream& in);

  // One line on standard output.
  void print() const;

private:
  std::array<std::string, PropertyKeyCount> myValues;
};

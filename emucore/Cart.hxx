#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "emucore/Device.hxx"

class Properties;
class StateRecord;

// A cartridge: the device in the 4 KB window at 0x1000-0x1FFF. Each bank-switching scheme is a
// subclass, with its own copy of the image. The System owns it once it is attached.
class Cartridge : public Device
{
public:
  // Builds the scheme of typeFor(). Null, after a line on the error stream, when there is no such
  // scheme or it cannot hold the image. A short image is taken as if zeros followed it.
  static std::unique_ptr<Cartridge> create(const uInt8* image, uInt32 size,
                                           const Properties& properties);

  // The scheme that the properties name, or for "AUTO-DETECT" the guessed one.
  static std::string typeFor(const uInt8* image, uInt32 size, const Properties& properties);

  // Tells the scheme from the image's size and contents.
  static std::string guessType(const uInt8* image, uInt32 size);

  static int countBytePairs(const uInt8* image, uInt32 size, uInt8 first, uInt8 second);
  static bool hasStoresTo3F(const uInt8* image, uInt32 size);
  static bool hasStoresTo3E(const uInt8* image, uInt32 size);

  bool dumpImage(std::ostream& out);

  bool save(Serializer& out) override;
  bool load(Deserializer& in) override;

  virtual void selectBank(uInt16 /*bank*/) {}
  virtual int bankInUse() { return 0; }
  virtual int numberOfBanks() { return 1; }

  // Changes the image byte that the address currently shows, where the scheme allows that.
  virtual bool patch(uInt16 /*address*/, uInt8 /*value*/) { return false; }

  virtual uInt8* imageData(int& size)
  {
    size = 0;
    return nullptr;
  }

protected:
  // The scheme's fields, which follow its name in the state record.
  virtual void listState(StateRecord&) {}

  // These map the pages from `first` up to `end`. What is not mapped to bytes comes to the device.
  void mapReads(uInt16 first, uInt16 end, uInt8* bytes) { mapPages(first, end, bytes, nullptr); }
  void mapWrites(uInt16 first, uInt16 end, uInt8* bytes) { mapPages(first, end, nullptr, bytes); }
  void mapToDevice(uInt16 first, uInt16 end) { mapPages(first, end, nullptr, nullptr); }

  uInt16 pageStart(uInt16 address) const;

  // An answer for imageData() or getRAM().
  template <typename Bytes>
  static uInt8* exposed(Bytes& bytes, int& size)
  {
    size = static_cast<int>(bytes.size());
    return bytes.data();
  }

  bool myBankingFrozen = false; // while set, nothing switches banks

private:
  void mapPages(uInt16 first, uInt16 end, uInt8* readBytes, uInt8* writeBytes);
};

/*
 * Writes archives field by field, so that a test can make an entry contradict its contents. The
 * modifiers of ZipEntry return altered copies and can be chained; zipArchive then packs the
 * contents and writes the local entries, the central directory and the end record. zip64Archive
 * takes such a plain archive and rewrites its directory in 64-bit form.
 */
#pragma once

#include <string>
#include <vector>
#include <zlib.h>

#include "common/Types.hxx"

// Builds ZIP archives, sound or damaged, as strings of bytes.

struct ZipEntry
{
  ZipEntry(std::string name, std::string contents) : name(name), contents(contents) {}

  ZipEntry stored() const { return with(&ZipEntry::method, 0); }
  ZipEntry withMethod(uInt32 number) const { return with(&ZipEntry::method, number); }
  ZipEntry withWrongCrc() const { return with(&ZipEntry::crcError, 1); }
  ZipEntry claiming(uInt32 size) const { return with(&ZipEntry::claimedSize, size); }
  ZipEntry cutBy(uInt32 bytes) const { return with(&ZipEntry::missingBytes, bytes); }

  // As written to a pipe: the local header does not know the sizes and the CRC yet.
  ZipEntry streamed() const { return with(&ZipEntry::flags, 8); }

  std::string name;
  std::string contents;
  uInt32 method = 8;
  uInt32 flags = 0;
  uInt32 crcError = 0;
  // Needs contents to be declared, and so initialised, before it.
  uInt32 claimedSize = contents.size();
  uInt32 missingBytes = 0;

private:
  ZipEntry with(uInt32 ZipEntry::*field, uInt32 value) const
  {
    ZipEntry changed = *this;
    changed.*field = value;
    return changed;
  }
};

inline std::string le16(uInt32 value)
{
  return {char(value), char(value >> 8)};
}

inline std::string le32(uInt32 value)
{
  return le16(value) + le16(value >> 16);
}

inline const Bytef* zlibBytes(const std::string& bytes)
{
  return reinterpret_cast<const Bytef*>(bytes.data());
}

inline std::string compressed(const std::string& bytes)
{
  uLongf size = compressBound(bytes.size());
  std::string packed(size, 0);
  // size goes in as the buffer's capacity and comes back as the packed length.
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, zlibBytes(bytes), bytes.size());
  return packed.substr(0, size);
}

// Without zlib's own header and checksum.
inline std::string deflated(const std::string& bytes)
{
  const std::string packed = compressed(bytes);
  // The header takes 2 bytes at the front and the checksum 4 at the end.
  return packed.substr(2, packed.size() - 6);
}

inline std::string zipArchive(const std::vector<ZipEntry>& entries, std::size_t commentLength = 0)
{
  std::string body;
  std::string directory;
  for (const ZipEntry& entry : entries) {
    std::string data = entry.method == 8 ? deflated(entry.contents) : entry.contents;
    // The cut comes before the sizes are written, so the headers give the shortened length.
    data.resize(data.size() - entry.missingBytes);
    const uInt32 crc = crc32(0, zlibBytes(entry.contents), entry.contents.size()) + entry.crcError;
    const std::string kind = le16(20) + le16(entry.flags) + le16(entry.method) + le32(0);
    const std::string sizes = le32(crc) + le32(data.size()) + le32(entry.claimedSize);
    const std::string lengths = le16(entry.name.size()) + le16(0);

    // body has yet to receive this entry, so its size is the offset of the entry's local header.
    directory += "PK\1\2" + le16(20) + kind + sizes + lengths + std::string(10, 0) +
                 le32(body.size()) + entry.name;
    // With a flag set, zeros stand in for the CRC and sizes, which follow the data in a descriptor
    // instead.
    body += "PK\3\4" + kind + (entry.flags ? std::string(12, 0) : sizes) + lengths + entry.name +
            data + (entry.flags ? "PK\7\10" + sizes : "");
  }
  return body + directory + "PK\5\6" + le32(0) + le16(entries.size()) + le16(entries.size()) +
         le32(directory.size()) + le32(body.size()) + le16(commentLength) +
         std::string(commentLength, 'c');
}

// One entry, with every size and offset of the directory in its 64-bit form.
inline std::string zip64Archive(const ZipEntry& entry)
{
  const auto le64 = [](uInt32 value) { return le32(value) + le32(0); };
  const std::string mark = le32(0xFFFFFFFF);
  const std::string plain = zipArchive({entry});
  // With one entry, the last directory signature marks where the local part ends.
  const std::string body = plain.substr(0, plain.rfind("PK\1\2"));
  // An unrelated one-byte field comes first, so a reader must step over it to reach the 64-bit
  // field, whose 24 bytes are the full size, the packed size and the offset 0.
  const std::string extra = "UT" + le16(1) + "x" + le16(1) + le16(24) + le64(entry.claimedSize) +
                            plain.substr(body.size() + 20, 4) + le32(0) + le64(0);
  const std::string directory = plain.substr(body.size(), 20) + mark + mark +
                                le16(entry.name.size()) + le16(extra.size()) + std::string(10, 0) +
                                mark + entry.name + extra;
  // 44 is the record's length without its first 12 bytes, the signature and this size.
  const std::string wideEnd = "PK\6\6" + le64(44) + le16(45) + le16(45) + le64(0) + le64(1) +
                              le64(1) + le64(directory.size()) + le64(body.size());
  const std::string locator = "PK\6\7" + le32(0) + le64(body.size() + directory.size()) + le32(1);
  return body + directory + wideEnd + locator + "PK\5\6" + le32(0) + mark + mark + mark + le16(0);
}

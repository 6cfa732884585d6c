#pragma once

// A small reader of ZIP archives: enough to get one cartridge image out of one.

#include <string>
#include <vector>

#include "common/Types.hxx"

enum zip_result
{
  zip_ok = 0,
  zip_cannot_open = 13,
  zip_no_directory = 14,
  zip_no_entry = 15,
  zip_cannot_extract = 16
};

// As the central directory gives it. An archive that was written to a pipe has the sizes and the
// CRC nowhere else.
struct zip_entry
{
  std::string name;
  uInt32 method;
  uInt32 crc;
  uInt32 compressed_size;
  uInt32 size;
  uInt32 local_offset;
};

struct zip_archive
{
  const char* path;
  const char* extensions; // the name endings to list, four characters each, as in ".rom.bin"
  std::vector<zip_entry> entries = {};
};

int zip_list_entries(zip_archive* archive);

// Writes the entry to a new file, HOME/unzip.EXTENSION, which the caller removes. An entry that is
// damaged, or larger than any cartridge, leaves no file.
int zip_extract_entry(const char* archive, std::string& out_path, const zip_entry& entry,
                      const char* extension);

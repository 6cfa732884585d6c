#include "frontend/zip_reader.hxx"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unistd.h>
#include <zlib.h>

#include "common/ImageFile.hxx"
#include "frontend/files.hxx"
#include "frontend/text_helpers.hxx"

namespace {

constexpr uInt32 end_record_signature = 0x06054B50;
constexpr uInt32 end_record_size = 22;
constexpr uInt32 max_comment_size = 0xFFFF;
constexpr uInt32 directory_entry_size = 46;
constexpr uInt32 local_header_size = 30;
constexpr uInt32 method_stored = 0;
constexpr uInt32 method_deflated = 8;
constexpr uInt32 extension_length = 4;
constexpr uInt32 chunk_size = 16384;

// Some tools use the 64-bit forms even for small archives. A field then holds this mark, and its
// value lies in a second end record or in the entry's extra field.
constexpr uInt32 zip64_mark = 0xFFFFFFFF;
constexpr uInt32 zip64_end_signature = 0x06064B50;
constexpr int zip64_end_size = 56 + 20; // with the locator that follows the record
constexpr uInt32 zip64_extra_id = 1;

struct central_directory
{
  uInt32 entry_count;
  uInt32 size;
  uInt32 offset;
};

// Holds the end of an archive with the longest comment, or the longest name and extra field.
uInt8* zip_buffer()
{
  static std::vector<uInt8> buffer(131072);
  return buffer.data();
}

uInt32 u16_at(const uInt8* bytes)
{
  return bytes[0] | bytes[1] << 8;
}

uInt32 u32_at(const uInt8* bytes)
{
  return u16_at(bytes) | u16_at(bytes + 2) << 16;
}

// A value beyond 32 bits stays the mark, which is too large for any use.
uInt32 u64_at(const uInt8* bytes)
{
  return u32_at(bytes + 4) == 0 ? u32_at(bytes) : zip64_mark;
}

// Into the start of zip_buffer; null when the bytes are not all there.
const uInt8* read_at(std::FILE* file, Int64 offset, uInt32 count)
{
  const bool read =
      fseeko(file, offset, SEEK_SET) == 0 && std::fread(zip_buffer(), 1, count, file) == count;
  return read ? zip_buffer() : nullptr;
}

// `bytes_before` says how far back from the end record may be read.
central_directory directory_in(const uInt8* record, int bytes_before)
{
  if (bytes_before >= zip64_end_size && u32_at(record - zip64_end_size) == zip64_end_signature) {
    const uInt8* wide = record - zip64_end_size;
    return {u64_at(wide + 32), u64_at(wide + 40), u64_at(wide + 48)};
  }
  return {u16_at(record + 10), u32_at(record + 12), u32_at(record + 16)};
}

// The end record is followed only by the archive's comment, which may itself hold anything.
std::optional<central_directory> find_directory(std::FILE* file)
{
  const Int64 file_size = fseeko(file, 0, SEEK_END) == 0 ? ftello(file) : 0;
  const int tail_size =
      std::clamp<Int64>(file_size, 0, zip64_end_size + end_record_size + max_comment_size);
  const Int64 tail_offset = file_size - tail_size;
  const uInt8* tail = read_at(file, tail_offset, tail_size);

  for (int at = tail_size - int(end_record_size); tail && at >= 0; --at) {
    const uInt8* record = tail + at;
    const central_directory found = directory_in(record, at);
    if (u32_at(record) == end_record_signature && found.entry_count != 0 && found.size != 0 &&
        Int64(found.offset) + found.size <= tail_offset + at)
      return found;
  }
  return std::nullopt;
}

// The extra field is a row of blocks, each an id, a length and that many bytes.
void read_wide_fields(const uInt8* extra, uInt32 length, zip_entry& entry)
{
  uInt32 at = 0;
  while (at + 4 <= length && u16_at(extra + at) != zip64_extra_id)
    at += 4 + u16_at(extra + at + 2);
  at += 4;
  for (uInt32* field : {&entry.size, &entry.compressed_size, &entry.local_offset}) {
    if (*field == zip64_mark && at + 8 <= length) {
      *field = u64_at(extra + at);
      at += 8;
    }
  }
}

// Moves the offset on to the next entry.
std::optional<zip_entry> read_directory_entry(std::FILE* file, Int64& offset)
{
  const uInt8* fixed = read_at(file, offset, directory_entry_size);
  if (!fixed)
    return std::nullopt;
  zip_entry entry = {"",
                     u16_at(fixed + 10),
                     u32_at(fixed + 16),
                     u32_at(fixed + 20),
                     u32_at(fixed + 24),
                     u32_at(fixed + 42)};
  const uInt32 name_length = u16_at(fixed + 28);
  const uInt32 extra_length = u16_at(fixed + 30);
  const Int64 name_offset = offset + directory_entry_size;
  offset = name_offset + name_length + extra_length + u16_at(fixed + 32);

  const uInt8* name = read_at(file, name_offset, name_length + extra_length);
  if (!name)
    return std::nullopt;
  entry.name.assign(name, std::find(name, name + name_length, 0));
  read_wide_fields(name + name_length, extra_length, entry);
  return entry;
}

bool has_one_of(const std::string& name, const std::string& extensions)
{
  for (std::size_t at = 0; at < extensions.size(); at += extension_length) {
    if (equal_ignoring_case(extension_of(name), extensions.substr(at, extension_length)))
      return true;
  }
  return false;
}

// An entry's bytes on their way from the archive to the temporary file.
struct extraction
{
  std::FILE* in;
  std::FILE* out;
  uInt32 input_left;
  uInt32 output_left;
  uInt32 crc = 0;
};

// Into the start of zip_buffer. Answers how many bytes; 0 when there are no more.
uInt32 read_chunk(extraction& job)
{
  const uInt32 count = std::fread(zip_buffer(), 1, std::min(job.input_left, chunk_size), job.in);
  job.input_left -= count;
  return count;
}

bool write_chunk(extraction& job, const uInt8* bytes, uInt32 count)
{
  if (count > job.output_left)
    return false;
  job.output_left -= count;
  job.crc = crc32(job.crc, bytes, count);
  return std::fwrite(bytes, 1, count, job.out) == count;
}

bool copy_stored(extraction& job)
{
  while (const uInt32 count = read_chunk(job)) {
    if (!write_chunk(job, zip_buffer(), count))
      return false;
  }
  return true;
}

bool copy_deflated(extraction& job)
{
  z_stream stream = {};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) // raw, without zlib's header
    return false;

  // Output may still be due after the last input, so only inflate can say when it is done.
  uInt8* const output = zip_buffer() + chunk_size;
  int status = Z_OK;
  while (status == Z_OK) {
    if (stream.avail_in == 0) {
      stream.next_in = zip_buffer();
      stream.avail_in = read_chunk(job);
    }
    stream.next_out = output;
    stream.avail_out = chunk_size;
    status = inflate(&stream, Z_NO_FLUSH);
    if (!write_chunk(job, output, chunk_size - stream.avail_out))
      status = Z_DATA_ERROR;
  }
  inflateEnd(&stream);
  return status == Z_STREAM_END;
}

bool copy_entry(std::FILE* in, std::FILE* out, const zip_entry& entry)
{
  const uInt8* header = read_at(in, entry.local_offset, local_header_size);
  if (!header || fseeko(in, u16_at(header + 26) + u16_at(header + 28), SEEK_CUR) != 0)
    return false;

  extraction job = {in, out, entry.compressed_size, entry.size};
  const bool copied = (entry.method == method_stored && copy_stored(job)) ||
                      (entry.method == method_deflated && copy_deflated(job));
  return copied && job.output_left == 0 && job.crc == entry.crc && std::fflush(out) == 0;
}

} // namespace

int zip_list_entries(zip_archive* archive)
{
  archive->entries.clear();
  const file_handle file = file_open(archive->path);
  if (!file)
    return zip_cannot_open;
  const auto directory = find_directory(file.get());
  if (!directory)
    return zip_no_directory;

  Int64 offset = directory->offset;
  const Int64 end = offset + directory->size;
  for (uInt32 i = 0; i < directory->entry_count; ++i) {
    const auto entry = read_directory_entry(file.get(), offset);
    if (!entry || offset > end)
      break;
    if (has_one_of(entry->name, archive->extensions))
      archive->entries.push_back(*entry);
  }
  return archive->entries.empty() ? zip_no_entry : zip_ok;
}

int zip_extract_entry(const char* archive, std::string& out_path, const zip_entry& entry,
                      const char* extension)
{
  out_path = home_path(std::string("unzip.") + extension);
  unlink(out_path.c_str()); // a power cut may have left one

  const file_handle in = file_open(archive);
  if (!in || entry.size > maxImageSize)
    return zip_cannot_extract;

  // "x" creates the file or fails, so nothing is ever written through a link.
  const file_handle out(std::fopen(out_path.c_str(), "wbx"));
  if (!out)
    return zip_cannot_extract;
  if (copy_entry(in.get(), out.get(), entry))
    return zip_ok;
  unlink(out_path.c_str());
  return zip_cannot_extract;
}

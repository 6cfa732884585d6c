#pragma once

#include <optional>
#include <string>

#include "common/DraftFile.hxx"

// Writes a state file, as a draft that replaces the named file only once it is complete.
class Serializer : private NonCopyable
{
public:
  virtual ~Serializer();

  bool open(const std::string& fileName);

  // Commits what was written, unless that is nothing or a write failed.
  void close();

  bool isOpen() const { return myDraft.has_value(); }

  // These throw StateStream::Failure when the bytes cannot be written.
  void writeInt(int value);
  void writeBool(bool value);
  void writeString(const std::string& text);

  // Makes everything written so far the contents of the named file; later writes append to it.
  bool commit();

  // Closes without committing: the named file stays as it is.
  void discard();

private:
  void writeBytes(const void* bytes, std::size_t count);

  std::optional<DraftFile> myDraft;
};

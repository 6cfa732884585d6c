#pragma once

#include <cstdio>
#include <string>

#include "common/NonCopyable.hxx"

// Writes a state file. The bytes go to a draft beside the named file, which replaces that file only
// once it is complete, so a full card or a power cut never costs an earlier save.
class Serializer : private NonCopyable
{
public:
  virtual ~Serializer();

  bool open(const std::string& fileName);

  // Commits what was written, unless that is nothing or a write failed.
  void close();

  bool isOpen() const { return myFile != nullptr; }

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

  std::FILE* myFile = nullptr;
  std::string myFileName;
  std::string myDraftName; // empty once the draft has become the named file
};

#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "common/NonCopyable.hxx"

// The new contents of a file, written beside it. They replace the file only on commit(), so a full
// card or a power cut never costs what was there. A draft that is not committed is removed.
class DraftFile : private NonCopyable
{
public:
  explicit DraftFile(const std::string& fileName);
  ~DraftFile();

  // Null when the draft could not be created, or the name is not a regular file's.
  std::FILE* stream() const { return myStream; }

  // Makes everything written so far the contents of the named file, synced with its folder; later
  // writes append to it. False, with the named file untouched, when any write has failed; also
  // false, with the file replaced, in the rare case that its folder cannot be synced.
  bool commit();

private:
  const std::string myFileName;
  std::string myDraftName; // empty once the draft has become the named file
  std::FILE* myStream = nullptr;
};

// Gives a file these contents, or leaves it as it was and answers false.
bool replaceFile(const std::string& fileName, std::string_view contents);

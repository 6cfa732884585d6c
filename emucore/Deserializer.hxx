#pragma once

#include <functional>
#include <string>

#include "common/NonCopyable.hxx"

// Reads a state file. It holds the whole file in memory, so that a state can be checked to its end
// and then applied without any risk of failing half way.
class Deserializer : private NonCopyable
{
public:
  virtual ~Deserializer() = default;

  // Refuses, without reading it, a file that is too large to be a state.
  bool open(const std::string& fileName);
  void close();
  bool isOpen() const { return myOpen; }

  // These throw StateStream::Failure when the file ends early or holds no such value.
  int readInt();
  bool readBool();
  std::string readString();

  // Runs `read` as a trial, during which it must change nothing; only when that succeeds, runs it
  // over the same bytes in earnest. A nested call just joins the pass that is under way.
  bool readAllOrNothing(const std::function<bool()>& read);

  bool isTrial() const { return myPass == Pass::Trial; }

private:
  enum class Pass
  {
    None,
    Trial,
    Earnest
  };

  bool runPass(Pass pass, const std::function<bool()>& read);
  const char* takeBytes(std::size_t count);

  std::string myBytes;
  std::size_t myPosition = 0;
  bool myOpen = false;
  Pass myPass = Pass::None;
};

/*
 * Loads a whole state file into memory and hands out its values in order from a single read
 * position. The readers get their bytes from takeBytes, which throws when too few are left, before
 * the position moves. A trial that throws or returns false keeps the earnest run from starting.
 */
#include "emucore/Deserializer.hxx"

#include <fstream>
#include <sys/stat.h>

#include "emucore/StateStream.hxx"

bool Deserializer::open(const std::string& fileName)
{
  close();

  struct stat status;
  if (stat(fileName.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    return false;
  if (status.st_size > StateStream::maxFileSize)
    return false;
  try {
    myBytes.resize(status.st_size);
  } catch (const std::bad_alloc&) {
    return false;
  }

  std::ifstream file(fileName, std::ios::binary);
  // A short read sets the stream's fail bit, so a file that shrank after stat is refused.
  myOpen = file.read(myBytes.data(), myBytes.size()).good();
  if (!myOpen)
    close();
  return myOpen;
}

void Deserializer::close()
{
  // The swap gives the memory back, which clear() need not do.
  std::string().swap(myBytes);
  myPosition = 0;
  myOpen = false;
}

int Deserializer::readInt()
{
  const char* bytes = takeBytes(4);
  uInt32 word = 0;
  // The lowest byte comes first in the file: 01 02 00 00 gives 0x0201, or 513.
  for (int i = 3; i >= 0; --i)
    word = word << 8 | static_cast<uInt8>(bytes[i]);
  return static_cast<int>(word);
}

bool Deserializer::readBool()
{
  const auto word = static_cast<uInt32>(readInt());
  if (word != StateStream::trueWord && word != StateStream::falseWord)
    throw StateStream::Failure("the state file holds a damaged flag");
  return word == StateStream::trueWord;
}

std::string Deserializer::readString()
{
  const auto length = static_cast<uInt32>(readInt());
  return std::string(takeBytes(length), length);
}

bool Deserializer::readAllOrNothing(const std::function<bool()>& read)
{
  if (myPass != Pass::None)
    return read();

  const std::size_t start = myPosition;
  if (!runPass(Pass::Trial, read))
    return false;
  myPosition = start;
  return runPass(Pass::Earnest, read);
}

bool Deserializer::runPass(Pass pass, const std::function<bool()>& read)
{
  struct EndOfPass
  {
    Pass& current;
    // Runs on a throw too; otherwise later calls would join a pass that has ended.
    ~EndOfPass() { current = Pass::None; }
  } endOfPass{myPass};

  myPass = pass;
  return read();
}

const char* Deserializer::takeBytes(std::size_t count)
{
  // Comparing with the rest, instead of adding to the position, keeps a huge count from wrapping
  // past the check.
  if (count > myBytes.size() - myPosition)
    throw StateStream::Failure("the state file ends early");
  myPosition += count;
  return myBytes.data() + myPosition - count;
}

#include "emucore/Serializer.hxx"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "emucore/StateStream.hxx"

namespace {

// Renaming a draft over a folder fails late, and over a device node it would remove the node.
bool isReplaceable(const std::string& fileName)
{
  struct stat status;
  return !fileName.empty() && (stat(fileName.c_str(), &status) != 0 || S_ISREG(status.st_mode));
}

bool flushToMedium(std::FILE* file)
{
  if (std::ferror(file) || std::fflush(file) != 0)
    return false;
  // EINVAL: this file system has no way to sync, which is no reason to refuse the save.
  return fsync(fileno(file)) == 0 || errno == EINVAL;
}

} // namespace

Serializer::~Serializer()
{
  close();
}

bool Serializer::open(const std::string& fileName)
{
  close();
  if (!isReplaceable(fileName))
    return false;

  myFileName = fileName;
  myDraftName = fileName + ".tmp";
  myFile = std::fopen(myDraftName.c_str(), "wb");
  return isOpen();
}

void Serializer::close()
{
  if (isOpen() && std::ftell(myFile) > 0)
    commit();
  discard();
}

void Serializer::writeInt(int value)
{
  const auto word = static_cast<uInt32>(value);
  const uInt8 bytes[] = {uInt8(word), uInt8(word >> 8), uInt8(word >> 16), uInt8(word >> 24)};
  writeBytes(bytes, sizeof bytes);
}

void Serializer::writeBool(bool value)
{
  writeInt(static_cast<int>(value ? StateStream::trueWord : StateStream::falseWord));
}

void Serializer::writeString(const std::string& text)
{
  writeInt(static_cast<int>(text.size()));
  writeBytes(text.data(), text.size());
}

bool Serializer::commit()
{
  if (!isOpen() || !flushToMedium(myFile))
    return false;
  if (!myDraftName.empty() && std::rename(myDraftName.c_str(), myFileName.c_str()) != 0)
    return false;
  myDraftName.clear();
  return true;
}

void Serializer::discard()
{
  if (!isOpen())
    return;
  std::fclose(myFile);
  myFile = nullptr;
  if (!myDraftName.empty())
    std::remove(myDraftName.c_str());
}

void Serializer::writeBytes(const void* bytes, std::size_t count)
{
  if (!isOpen() || std::fwrite(bytes, 1, count, myFile) != count)
    throw StateStream::Failure("cannot write the state file");
}

/*
 * Writes a state file through a draft, as little-endian 32-bit words and length-prefixed text, and
 * throws when a write falls short. close, which open and the destructor also call, commits a draft
 * that holds data, so an unwanted one must be discarded first.
 */
#include "emucore/Serializer.hxx"

#include "emucore/StateStream.hxx"

Serializer::~Serializer()
{
  close();
}

bool Serializer::open(const std::string& fileName)
{
  close();
  if (!myDraft.emplace(fileName).stream())
    discard();
  return isOpen();
}

void Serializer::close()
{
  // A draft with nothing written to it is dropped, not committed.
  if (isOpen() && std::ftell(myDraft->stream()) > 0)
    commit();
  discard();
}

void Serializer::writeInt(int value)
{
  // Unsigned, so the shifts are well defined for negative values: -2 is written as FE FF FF FF.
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
  return isOpen() && myDraft->commit();
}

void Serializer::discard()
{
  myDraft.reset();
}

void Serializer::writeBytes(const void* bytes, std::size_t count)
{
  if (!isOpen() || std::fwrite(bytes, 1, count, myDraft->stream()) != count)
    throw StateStream::Failure("cannot write the state file");
}

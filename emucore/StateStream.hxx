#pragma once

#include <stdexcept>

#include "common/Types.hxx"

// What Serializer and Deserializer agree on. An int is four bytes, least significant first; a bool
// is one of the two words below; a string is its length as an int, then its bytes.
namespace StateStream {

constexpr uInt32 trueWord = 0xFAB1FAB2;
constexpr uInt32 falseWord = 0xBAD1BAD2;

// No state is larger. The largest is a little over 2 MB: the AR scheme stores its whole image, of
// up to 512 KB, at a word for each byte.
constexpr Int32 maxFileSize = 2304 * 1024;

// A value could not be written or read. StateRecord turns this into a failed save or load.
struct Failure : std::runtime_error
{
  using std::runtime_error::runtime_error;
};

} // namespace StateStream

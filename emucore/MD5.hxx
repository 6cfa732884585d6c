#pragma once

#include <string>

#include "common/Types.hxx"

// The RFC 1321 digest as 32 lowercase hexadecimal digits: the identity of a cartridge image.
std::string md5HexDigest(const uInt8* bytes, uInt32 length);

// One application of the compression function to a 64-byte block.
void md5ProcessBlock(uInt32 state[4], const uInt8 block[64]);

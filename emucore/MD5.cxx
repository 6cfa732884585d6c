/*
 * Computes an MD5 digest in one call. md5HexDigest passes each whole 64-byte block straight to
 * md5ProcessBlock, leaves the remaining 0 to 63 bytes to finish for padding, and then prints the
 * four state words as hexadecimal. State, bit count and tail buffer live in a Context on the
 * stack, so calls share no data. Blocks must be compressed in message order, because each starts
 * from the state that the previous one left.
 */
#include "emucore/MD5.hxx"

#include <algorithm>

namespace {

constexpr uInt32 blockSize = 64;
// The final block's last 8 bytes hold the message length, so the tail and its 0x80 marker must end
// below this offset.
constexpr uInt32 bitCountOffset = 56;

struct Context
{
  uInt32 state[4] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
  uInt64 bitCount = 0;
  uInt8 buffer[blockSize] = {};
};

// clang-format off
uInt32 mixF(uInt32 x, uInt32 y, uInt32 z) { return (x & y) | (~x & z); }
uInt32 mixG(uInt32 x, uInt32 y, uInt32 z) { return (x & z) | (y & ~z); }
uInt32 mixH(uInt32 x, uInt32 y, uInt32 z) { return x ^ y ^ z; }
uInt32 mixI(uInt32 x, uInt32 y, uInt32 z) { return y ^ (x | ~z); }
// clang-format on

void step(uInt32& word, uInt32 next, uInt32 input, int rotation)
{
  // The sum is meant to wrap modulo 2^32. Rotations here run from 4 to 23, so neither shift below
  // reaches 32, which would be undefined.
  const uInt32 sum = word + input;
  word = next + (sum << rotation | sum >> (32 - rotation));
}

// Compresses the last, incomplete block with its padding and the message length.
void finish(Context& context, const uInt8* rest, uInt32 length)
{
  std::copy_n(rest, length, context.buffer);
  // At most 63 bytes are left, so the marker fits. What follows it is still zero from the
  // Context's initialiser, as the padding requires.
  context.buffer[length] = 0x80;
  // A tail of 55 bytes puts the marker at offset 55 and needs one block. With 56 the marker would
  // lie in the length field, so this block goes out without a length and a zeroed one carries it.
  if (length >= bitCountOffset) {
    md5ProcessBlock(context.state, context.buffer);
    std::fill_n(context.buffer, blockSize, 0);
  }
  // Lowest byte first: a 3-byte message has 24 bits, so offset 56 gets 0x18 and the other seven
  // get 0.
  for (int i = 0; i < 8; ++i)
    context.buffer[bitCountOffset + i] = context.bitCount >> 8 * i;
  md5ProcessBlock(context.state, context.buffer);
}

// Volatile, or the compiler would drop these stores to an object that is about to die.
void wipe(Context& context)
{
  std::fill_n(reinterpret_cast<volatile uInt8*>(&context), sizeof context, 0);
}

} // namespace

std::string md5HexDigest(const uInt8* bytes, uInt32 length)
{
  Context context;
  // Widened before multiplying, as 32 bits would overflow from 512 MiB on, and taken before the
  // loop below consumes length.
  context.bitCount = uInt64(length) * 8;
  for (; length >= blockSize; bytes += blockSize, length -= blockSize)
    md5ProcessBlock(context.state, bytes);
  finish(context, bytes, length);

  const char* const digits = "0123456789abcdef";
  std::string text;
  for (int i = 0; i < 16; ++i) {
    // Each word is printed from its low byte up, so 0x67452301 would come out as "01234567".
    const uInt8 byte = context.state[i / 4] >> 8 * (i % 4);
    text += digits[byte >> 4];
    text += digits[byte & 0x0F];
  }
  wipe(context);
  return text;
}

void md5ProcessBlock(uInt32 state[4], const uInt8 block[64])
{
  uInt32 x[16];
  // Assembles little-endian words whatever the host's byte order or the block's alignment: 01 02
  // 03 04 becomes 0x04030201. The cast keeps the shift into bit 31 unsigned.
  for (int i = 0; i < 16; ++i, block += 4)
    x[i] = block[0] | block[1] << 8 | block[2] << 16 | uInt32(block[3]) << 24;
  uInt32 a = state[0], b = state[1], c = state[2], d = state[3];

  // Each step changes one word that the next step reads, so the order is fixed. This round takes
  // the input words in sequence.
  step(a, b, mixF(b, c, d) + x[0] + 0xD76AA478, 7);
  step(d, a, mixF(a, b, c) + x[1] + 0xE8C7B756, 12);
  step(c, d, mixF(d, a, b) + x[2] + 0x242070DB, 17);
  step(b, c, mixF(c, d, a) + x[3] + 0xC1BDCEEE, 22);
  step(a, b, mixF(b, c, d) + x[4] + 0xF57C0FAF, 7);
  step(d, a, mixF(a, b, c) + x[5] + 0x4787C62A, 12);
  step(c, d, mixF(d, a, b) + x[6] + 0xA8304613, 17);
  step(b, c, mixF(c, d, a) + x[7] + 0xFD469501, 22);
  step(a, b, mixF(b, c, d) + x[8] + 0x698098D8, 7);
  step(d, a, mixF(a, b, c) + x[9] + 0x8B44F7AF, 12);
  step(c, d, mixF(d, a, b) + x[10] + 0xFFFF5BB1, 17);
  step(b, c, mixF(c, d, a) + x[11] + 0x895CD7BE, 22);
  step(a, b, mixF(b, c, d) + x[12] + 0x6B901122, 7);
  step(d, a, mixF(a, b, c) + x[13] + 0xFD987193, 12);
  step(c, d, mixF(d, a, b) + x[14] + 0xA679438E, 17);
  step(b, c, mixF(c, d, a) + x[15] + 0x49B40821, 22);

  // Word indices advance by 5 modulo 16, from 1.
  step(a, b, mixG(b, c, d) + x[1] + 0xF61E2562, 5);
  step(d, a, mixG(a, b, c) + x[6] + 0xC040B340, 9);
  step(c, d, mixG(d, a, b) + x[11] + 0x265E5A51, 14);
  step(b, c, mixG(c, d, a) + x[0] + 0xE9B6C7AA, 20);
  step(a, b, mixG(b, c, d) + x[5] + 0xD62F105D, 5);
  step(d, a, mixG(a, b, c) + x[10] + 0x02441453, 9);
  step(c, d, mixG(d, a, b) + x[15] + 0xD8A1E681, 14);
  step(b, c, mixG(c, d, a) + x[4] + 0xE7D3FBC8, 20);
  step(a, b, mixG(b, c, d) + x[9] + 0x21E1CDE6, 5);
  step(d, a, mixG(a, b, c) + x[14] + 0xC33707D6, 9);
  step(c, d, mixG(d, a, b) + x[3] + 0xF4D50D87, 14);
  step(b, c, mixG(c, d, a) + x[8] + 0x455A14ED, 20);
  step(a, b, mixG(b, c, d) + x[13] + 0xA9E3E905, 5);
  step(d, a, mixG(a, b, c) + x[2] + 0xFCEFA3F8, 9);
  step(c, d, mixG(d, a, b) + x[7] + 0x676F02D9, 14);
  step(b, c, mixG(c, d, a) + x[12] + 0x8D2A4C8A, 20);

  // Word indices advance by 3 modulo 16, from 5.
  step(a, b, mixH(b, c, d) + x[5] + 0xFFFA3942, 4);
  step(d, a, mixH(a, b, c) + x[8] + 0x8771F681, 11);
  step(c, d, mixH(d, a, b) + x[11] + 0x6D9D6122, 16);
  step(b, c, mixH(c, d, a) + x[14] + 0xFDE5380C, 23);
  step(a, b, mixH(b, c, d) + x[1] + 0xA4BEEA44, 4);
  step(d, a, mixH(a, b, c) + x[4] + 0x4BDECFA9, 11);
  step(c, d, mixH(d, a, b) + x[7] + 0xF6BB4B60, 16);
  step(b, c, mixH(c, d, a) + x[10] + 0xBEBFBC70, 23);
  step(a, b, mixH(b, c, d) + x[13] + 0x289B7EC6, 4);
  step(d, a, mixH(a, b, c) + x[0] + 0xEAA127FA, 11);
  step(c, d, mixH(d, a, b) + x[3] + 0xD4EF3085, 16);
  step(b, c, mixH(c, d, a) + x[6] + 0x04881D05, 23);
  step(a, b, mixH(b, c, d) + x[9] + 0xD9D4D039, 4);
  step(d, a, mixH(a, b, c) + x[12] + 0xE6DB99E5, 11);
  step(c, d, mixH(d, a, b) + x[15] + 0x1FA27CF8, 16);
  step(b, c, mixH(c, d, a) + x[2] + 0xC4AC5665, 23);

  // Word indices advance by 7 modulo 16, from 0.
  step(a, b, mixI(b, c, d) + x[0] + 0xF4292244, 6);
  step(d, a, mixI(a, b, c) + x[7] + 0x432AFF97, 10);
  step(c, d, mixI(d, a, b) + x[14] + 0xAB9423A7, 15);
  step(b, c, mixI(c, d, a) + x[5] + 0xFC93A039, 21);
  step(a, b, mixI(b, c, d) + x[12] + 0x655B59C3, 6);
  step(d, a, mixI(a, b, c) + x[3] + 0x8F0CCC92, 10);
  step(c, d, mixI(d, a, b) + x[10] + 0xFFEFF47D, 15);
  step(b, c, mixI(c, d, a) + x[1] + 0x85845DD1, 21);
  step(a, b, mixI(b, c, d) + x[8] + 0x6FA87E4F, 6);
  step(d, a, mixI(a, b, c) + x[15] + 0xFE2CE6E0, 10);
  step(c, d, mixI(d, a, b) + x[6] + 0xA3014314, 15);
  step(b, c, mixI(c, d, a) + x[13] + 0x4E0811A1, 21);
  step(a, b, mixI(b, c, d) + x[4] + 0xF7537E82, 6);
  step(d, a, mixI(a, b, c) + x[11] + 0xBD3AF235, 10);
  step(c, d, mixI(d, a, b) + x[2] + 0x2AD7D2BB, 15);
  step(b, c, mixI(c, d, a) + x[9] + 0xEB86D391, 21);

  // Adding to the old state, instead of replacing it, keeps the steps above from being simply run
  // backwards.
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

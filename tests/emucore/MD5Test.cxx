/*
 * Compares the MD5 digest function with published vectors and with the md5sum command, which must
 * be on the path. Both tests go through one helper that passes the length explicitly, so zero
 * bytes count as data.
 */
#include <gtest/gtest.h>

#include <random>

#include "emucore/MD5.hxx"
#include "harness/TempFolder.hxx"

namespace {

std::string digestOf(const std::string& message)
{
  return md5HexDigest(reinterpret_cast<const uInt8*>(message.data()), message.size());
}

TEST(MD5, MatchesTheTestSuiteOfRfc1321)
{
  const std::pair<const char*, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [message, digest] : cases)
    EXPECT_EQ(digestOf(message), digest) << message;
}

TEST(MD5, MatchesMd5sumAroundThePaddingBoundaryAndOnALargeImage)
{
  std::mt19937 random(1);
  TempFolder folder;
  // Up to 55 bytes, the end marker and the 8-byte length fit in the same 64-byte block; 56 needs
  // another. The large size leaves 57 over.
  for (std::size_t length : {55, 56, 63, 64, 65, 524288 + 57}) {
    std::string message(length, 0);
    // Passing the generator by reference keeps it advancing, so messages do not all start alike.
    std::generate(message.begin(), message.end(), std::ref(random));
    const std::string command =
        "md5sum < '" + folder.write("message", message) + "' > '" + folder.path("sum") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(digestOf(message), readFile(folder.path("sum")).substr(0, 32)) << length;
  }
}

} // namespace

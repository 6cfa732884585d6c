#pragma once

#include "common/Types.hxx"

// The unpredictable contents that chips have at power-on. Every object of one run starts from the
// same seed, the time of the first one's creation unless seed() has set it.
class Random
{
public:
  Random();

  static void seed(uInt32 value);

  uInt32 next();

  // Fills an array of bytes from a new generator.
  template <typename Bytes>
  static void fill(Bytes& bytes)
  {
    Random random;
    for (uInt8& byte : bytes)
      byte = random.next();
  }

private:
  uInt32 myValue;
};

/*
 * Produces pseudo-random numbers by a linear congruential step, with one seed shared by all
 * objects.
 */
#include "emucore/Random.hxx"

#include <ctime>
#include <optional>

namespace {

std::optional<uInt32> sharedSeed;

} // namespace

Random::Random()
{
  if (!sharedSeed)
    seed(static_cast<uInt32>(std::time(nullptr)));
  myValue = *sharedSeed;
}

void Random::seed(uInt32 value)
{
  sharedSeed = value;
}

uInt32 Random::next()
{
  // From any value below the modulus the product and sum reach at most 4281222025, which still
  // fits 32 bits.
  myValue = (myValue * 2416 + 374441) % 1771875;
  return myValue;
}

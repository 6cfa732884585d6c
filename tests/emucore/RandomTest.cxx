/*
 * Pins the generator's output for two seeds and shows that each new object restarts from the
 * shared seed.
 */
#include <gtest/gtest.h>

#include "emucore/Random.hxx"

TEST(Random, EveryObjectYieldsTheSequenceOfTheSeed)
{
  Random::seed(0);
  for (Random random : {Random(), Random()}) {
    for (uInt32 expected : {374441, 1367647, 62718})
      EXPECT_EQ(random.next(), expected);
  }

  Random::seed(1000000000); // the first product wraps
  EXPECT_EQ(Random().next(), 1507214u);
}

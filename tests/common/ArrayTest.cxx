/*
 * Checks that Common::Array cannot be copied, survives appending its own elements and aborts on a
 * bad index.
 */
#include <gtest/gtest.h>

#include "common/Array.hxx"

namespace {

static_assert(!std::is_copy_constructible_v<Common::Array<int>>);
static_assert(!std::is_copy_assignable_v<Common::Array<int>>);

TEST(Array, KeepsItsElementsWhenItsOwnAreAppendedAcrossGrowth)
{
  const std::string texts[] = {std::string(40, 'a'), std::string(40, 'b')};
  Common::Array<std::string> array;
  array.append(texts[0]);
  array.append(texts[1]);
  // Each append passes a reference into storage that growth may move. Taking the last but one
  // keeps the two texts alternating.
  while (array.size() < 300)
    array.append(array[array.size() - 2]);

  for (int i = 0; i < 300; ++i)
    ASSERT_EQ(array[i], texts[i % 2]) << i;
}

TEST(ArrayDeathTest, IndexOutsideTheElementsInUseAborts)
{
  Common::Array<int> array;
  array.append(1);
  array.append(2);
  array.clear();
  array.append(3);
  EXPECT_EQ(array[0], 3);
  // Index 1 held a value before clear(), but is out of use now.
  EXPECT_DEATH(array[-1], "idx >= 0 && idx < _size");
  EXPECT_DEATH(std::as_const(array)[1], "idx >= 0 && idx < _size");
}

} // namespace

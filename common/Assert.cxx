/*
 * Prints where an invariant broke and aborts, so control never returns to the caller.
 */
#include "common/Assert.hxx"

#include <cstdio>
#include <cstdlib>

void assertionFailed(const char* file, int line, const char* function, const char* expression)
{
  std::fprintf(stderr, "%s:%d: %s: Assertion `%s' failed.\n", file, line, function, expression);
  std::abort();
}

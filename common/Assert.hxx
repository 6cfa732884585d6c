#pragma once

[[noreturn]] void assertionFailed(const char* file, int line, const char* function,
                                  const char* expression);

// Checks an internal invariant in every build type. Never use it for bad input.
#define ALWAYS_ASSERT(expression)                                                                  \
  (__builtin_expect(static_cast<bool>(expression), 1)                                              \
       ? void()                                                                                    \
       : assertionFailed(__FILE__, __LINE__, __PRETTY_FUNCTION__, #expression))

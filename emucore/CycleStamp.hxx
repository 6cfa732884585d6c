#pragma once

#include "common/Types.hxx"

// A stamp after its time base has moved on by `elapsed`.
//
// The stamp of something that a game never does again would sink until it overflows, so a very old
// one is made younger by a multiple of 2^29. It still lies longer ago than any hardware remembers,
// and counters that run from it keep their phase.
inline Int32 rebasedStamp(Int32 stamp, Int64 elapsed)
{
  constexpr Int64 longAgo = 1 << 29;
  const Int64 rebased = stamp - elapsed;
  return static_cast<Int32>(rebased > -2 * longAgo ? rebased : rebased % longAgo - longAgo);
}

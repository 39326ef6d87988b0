// A property of a fuzz target: a violation aborts, which libFuzzer reports as
// a finding and the corpus replay as a failed test.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace pinet::fuzzing {

inline void require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property violated: %s\n", property);
  std::abort();
}

}  // namespace pinet::fuzzing

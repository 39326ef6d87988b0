// Whole-chunk tests of a sweep's table, so that the scans for band edges and
// crossings pass over the long runs on one side a chunk at a time. Written
// with the compiler's vector types: the tests carry no branch and take two
// points an instruction on any x86-64 processor.
#pragma once

#include <cstdint>
#include <cstring>

namespace pinet {

inline constexpr int kScanChunk = 64;  // points tested at once

namespace table_scan {

typedef double pair __attribute__((vector_size(16)));
typedef std::int64_t pair_mask __attribute__((vector_size(16)));

inline pair load_pair(const double* p) {
  pair x;
  std::memcpy(&x, p, sizeof x);
  return x;
}

inline bool all_set(pair_mask m) {
  return (m[0] & m[1]) == -1;
}

}  // namespace table_scan

// Whether every one of the kScanChunk levels from level is out of band:
// !(level <= 1), NaN included.
inline bool chunk_out_of_band(const double* level) {
  using namespace table_scan;
  const pair one = {1, 1};
  pair_mask all = {-1, -1};
  for (int j = 0; j < kScanChunk; j += 2) all &= ~(load_pair(level + j) <= one);
  return all_set(all);
}

// Whether every one of them is in band: level <= 1.
inline bool chunk_in_band(const double* level) {
  using namespace table_scan;
  const pair one = {1, 1};
  pair_mask all = {-1, -1};
  for (int j = 0; j < kScanChunk; j += 2) all &= load_pair(level + j) <= one;
  return all_set(all);
}

// Whether every one of them is above 0.
inline bool chunk_above_zero(const double* level) {
  using namespace table_scan;
  const pair zero = {0, 0};
  pair_mask all = {-1, -1};
  for (int j = 0; j < kScanChunk; j += 2) all &= load_pair(level + j) > zero;
  return all_set(all);
}

// Whether every one of the kScanChunk values from x is on the side `above`
// (x > level) or not.
inline bool chunk_on_side(const double* x, double level, bool above) {
  using namespace table_scan;
  const pair l = {level, level};
  const pair_mask side = above ? pair_mask{-1, -1} : pair_mask{0, 0};
  pair_mask differ = {0, 0};  // XOR, not ==: SSE2 has no 64-bit compare
  for (int j = 0; j < kScanChunk; j += 2) differ |= (load_pair(x + j) > l) ^ side;
  return (differ[0] | differ[1]) == 0;
}

}  // namespace pinet

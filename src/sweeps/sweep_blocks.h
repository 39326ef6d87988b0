// Sweep points a block at a time: the grid walk and the network evaluated
// for a whole block.
//
// Each point of a sweep is a long chain of dependent divisions. The sweeps
// take one step of the evaluation for a whole block of points before the
// next step: the chains of a block are independent, so the processor
// overlaps them instead of waiting for one division after another.
#pragma once

#include <algorithm>

#include "analysis/network.h"

namespace pinet {

inline constexpr int kSweepBlock = 32;

// Hands count grid points, from first in steps of df, to visit in blocks of
// at most kSweepBlock: visit(index of the block's first point, frequencies,
// number of points). Each frequency is the previous one plus df.
template <typename Visit>
void for_each_grid_block(double first, double df, int count, Visit visit) {
  double f[kSweepBlock];
  double next = first;
  for (int start = 0; start < count; start += kSweepBlock) {
    const int n = std::min(kSweepBlock, count - start);
    for (int j = 0; j < n; ++j) {
      f[j] = next;
      next = next + df;
    }
    visit(start, f, n);
  }
}

// Input sides at the n (at most kSweepBlock) frequencies f.
inline void input_sides(const element_values& v, const double* f, int n, double Rload,
                        input_side* sides) {
  element_impedances z[kSweepBlock];
  for (int j = 0; j < n; ++j) z[j] = elements_at_frequency(v, f[j]);
  for (int j = 0; j < n; ++j) sides[j] = build_input_side(z[j], Rload);
}

}  // namespace pinet

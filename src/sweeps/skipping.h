// The skipping walks' two ways through a grid: stretches split until a bound
// decides them or they are one block long, and a search for the first
// largest value that computes only blocks whose bound can still reach it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <queue>
#include <vector>

#include "sweeps/block_bounds.h"
#include "sweeps/sweep_blocks.h"

namespace pinet {

// How many points a walk computed, and how many it skipped on a bound.
struct walk_counts {
  long computed = 0;
  long skipped = 0;
};

// What a sweep walks: the way, where to add its counts, and where to copy
// the tables it decides its band on (frequencies, then the levels of each
// response), for a comparison of the two walks; none: nowhere.
struct walk_plan {
  sweep_walk walk = sweep_walk::full;
  walk_counts* counts = nullptr;
  std::vector<std::vector<double>>* tables = nullptr;
};

// The first n entries of each of the count tables laid one after another
// from table, into plan.tables.
inline void copy_tables(const walk_plan& plan, const double* table, int n, int count) {
  if (plan.tables == nullptr) return;
  for (int t = 0; t < count; ++t) {
    const double* const first = table + static_cast<std::ptrdiff_t>(t) * n;
    plan.tables->emplace_back(first, first + n);
  }
}

// Block sizes adapt to the network: a stretch is first tried whole, and
// halved (on a multiple of kSweepBlock) while its bound cannot decide it, so
// that the stretches far from the bands stay long and those at an edge come
// down to single blocks. decide(start, n) returns whether the bound decided
// the stretch (and recorded it); compute(start, n) computes a block.
template <typename Decide, typename Compute>
void split_blocks(int start, int n, Decide& decide, Compute& compute) {
  if (n <= 0) return;
  if (n <= kSweepBlock) {
    compute(start, n);
    return;
  }
  if (decide(start, n)) return;
  const int half = (n / 2 + kSweepBlock - 1) / kSweepBlock * kSweepBlock;
  split_blocks(start, half, decide, compute);
  split_blocks(start + half, n - half, decide, compute);
}

// The first point with the largest value of a walk, as a walk in order finds
// it: a later point replaces the best only when strictly larger. index -1 is
// a best from before the walked points, which every tie keeps.
struct first_largest {
  double value2 = -1;
  int index = -1;

  void offer(double v, int i) {
    if (v > value2 || (v == value2 && index >= 0 && i < index)) {
      value2 = v;
      index = i;
    }
  }
};

// A stretch of points and a bound above every value of it.
struct bounded_stretch {
  int start, n;
  double high;
  bool operator<(const bounded_stretch& o) const { return high < o.high; }
};

// Completes best over the stretches: the one with the highest bound first;
// a stretch whose bound lies below the best found so far cannot hold the
// first largest point (not even a tie) and is skipped, which ends the search
// as every stretch left lies lower. Longer stretches are halved with their
// own bounds, bound(start, n) (+infinity when none). values(start, n, out)
// computes the values of a block. The stretches count as skipped in counts
// already; those computed here move to computed.
template <typename Bound, typename Values>
void complete_largest(std::vector<bounded_stretch> stretches, Bound& bound, Values& values,
                      first_largest& best, walk_counts* counts) {
  std::priority_queue<bounded_stretch> queue(std::less<bounded_stretch>(), std::move(stretches));
  while (!queue.empty()) {
    const bounded_stretch s = queue.top();
    if (s.high < best.value2) break;
    queue.pop();
    if (s.n <= kSweepBlock) {
      double v[kSweepBlock];
      values(s.start, s.n, v);
      for (int j = 0; j < s.n; ++j) best.offer(v[j], s.start + j);
      if (counts != nullptr) {
        counts->computed += s.n;
        counts->skipped -= s.n;
      }
      continue;
    }
    const int half = (s.n / 2 + kSweepBlock - 1) / kSweepBlock * kSweepBlock;
    queue.push({s.start, half, bound(s.start, half)});
    queue.push({s.start + half, s.n - half, bound(s.start + half, s.n - half)});
  }
}

}  // namespace pinet

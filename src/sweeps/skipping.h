// The skipping walks' two ways through a grid: stretches split until a bound
// decides them or they are one block long, and a search for the first
// largest value that computes only blocks whose bound can still reach it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <queue>
#include <vector>

#include "sweeps/block_bounds.h"
#include "sweeps/stretch_length.h"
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
  sweep_walk walk = sweep_walk::skipping;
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

// Stretch lengths adapt to the network as the walk goes up the grid
// (stretch_length). Where even kShortestStretch blocks cannot be decided,
// the walk computes them, and computes twice as many before each further
// attempt while the bounds keep failing, up to longest_run blocks, so that
// a bound is not paid for at every block of a region that must be computed
// anyway (computed_run_limit). decide(start, n) returns whether the bound
// decided the stretch (and recorded it); compute(start, n) computes a block
// of at most kSweepBlock points.
inline constexpr int kShortestStretch = 2;
inline constexpr int kFirstStretch = 8;
inline constexpr int kLongestStretch = 128;

// The longest run of blocks computed between two attempts at a bound. At 2
// lanes a block costs more than a bound (BM_sweep_block against
// BM_stretch_bound), so a bound is tried again after every kShortestStretch
// blocks; at 4 and 8 lanes a block costs about a bound or less, and the runs
// grow while the bounds keep failing (measured with BM_run_calculation).
inline int computed_run_limit(lane_width w) {
  return w == lane_width::two ? kShortestStretch : kLongestStretch;
}

template <typename Decide, typename Compute>
void split_blocks(int start, int n, int longest_run, Decide& decide, Compute& compute) {
  const int end = start + n;
  stretch_length lengths(kFirstStretch, kShortestStretch, kLongestStretch);
  int computed_run = kShortestStretch;
  for (int at = start; at < end;) {
    const int length = std::min(lengths.blocks() * kSweepBlock, end - at);
    if (length > kSweepBlock && decide(at, length)) {
      at += length;
      lengths.decided();
      computed_run = kShortestStretch;
      continue;
    }
    // Within a block of the end, what is left is computed at once.
    if (lengths.undecided() && length > kSweepBlock) continue;
    const int stop = std::min(end, at + computed_run * kSweepBlock);
    for (; at < stop; at += kSweepBlock) compute(at, std::min(kSweepBlock, stop - at));
    computed_run = std::min(2 * computed_run, longest_run);
  }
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

// Takes stretches highest bound first. As soon as done(high) holds for the
// highest bound left, the search ends, since every stretch left lies lower.
// A stretch of at most one block goes to take(start, n); a longer one is
// halved, each half with its own bound, bound(start, n) (+infinity when
// none). Returns how many points were left untaken.
template <typename Bound, typename Done, typename Take>
long best_first(std::vector<bounded_stretch> stretches, Bound& bound, Done done, Take take) {
  std::priority_queue<bounded_stretch> queue(std::less<bounded_stretch>(), std::move(stretches));
  while (!queue.empty() && !done(queue.top().high)) {
    const bounded_stretch s = queue.top();
    queue.pop();
    if (s.n <= kSweepBlock) {
      take(s.start, s.n);
      continue;
    }
    const int half = (s.n / 2 + kSweepBlock - 1) / kSweepBlock * kSweepBlock;
    queue.push({s.start, half, bound(s.start, half)});
    queue.push({s.start + half, s.n - half, bound(s.start + half, s.n - half)});
  }
  long left = 0;
  for (; !queue.empty(); queue.pop()) left += queue.top().n;
  return left;
}

// Completes best over the stretches (best_first): a stretch whose bound lies
// below the best found so far cannot hold the first largest point, not even
// a tie. values(start, n, out) computes the values of a block. The stretches
// count as skipped in counts already; those computed here move to computed.
template <typename Bound, typename Values>
void complete_largest(std::vector<bounded_stretch> stretches, Bound& bound, Values& values,
                      first_largest& best, walk_counts* counts) {
  best_first(
      std::move(stretches), bound, [&best](double high) { return high < best.value2; },
      [&](int start, int n) {
        double v[kSweepBlock];
        values(start, n, v);
        for (int j = 0; j < n; ++j) best.offer(v[j], start + j);
        if (counts != nullptr) {
          counts->computed += n;
          counts->skipped -= n;
        }
      });
}

}  // namespace pinet

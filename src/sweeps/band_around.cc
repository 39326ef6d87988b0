#include "sweeps/band_around.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "sweeps/stretch_length.h"
#include "sweeps/sweep_blocks.h"

namespace pinet {

double bisect_edge(double inside, double outside, double resolution,
                   const std::function<bool(double)>& in_band) {
  while (std::abs(outside - inside) > resolution) {
    const double mid = inside + (outside - inside) / 2;
    if (mid == inside || mid == outside) break;
    if (in_band(mid)) {
      inside = mid;
    } else {
      outside = mid;
    }
  }
  return inside + (outside - inside) / 2;
}

double bisect_edge_in_blocks(double inside, double outside, double resolution,
                             const block_test& in_block, int depth) {
  constexpr int kMostNodes = 31;
  depth = std::clamp(depth, 1, 5);
  const int nodes = (1 << depth) - 1;
  for (;;) {
    // The tree of the next steps, breadth first: node j brackets the edge
    // between inside[j] and outside[j] and tests mid[j]; its children are
    // 2j + 1 (mid in band) and 2j + 2 (mid out of band). A node where
    // bisect_edge stops has no test, and neither have its children.
    double in_end[kMostNodes], out_end[kMostNodes], mid[kMostNodes];
    bool stops[kMostNodes];
    int test_of[kMostNodes];
    double f[kMostNodes];
    int tests = 0;
    in_end[0] = inside;
    out_end[0] = outside;
    for (int j = 0; j < nodes; ++j) {
      const int parent = (j - 1) / 2;
      if (j > 0) {
        if (stops[parent]) {
          stops[j] = true;
          continue;
        }
        const bool in_child = j == 2 * parent + 1;
        in_end[j] = in_child ? mid[parent] : in_end[parent];
        out_end[j] = in_child ? out_end[parent] : mid[parent];
      }
      const double a = in_end[j], b = out_end[j];
      mid[j] = a + (b - a) / 2;
      stops[j] = !(std::abs(b - a) > resolution) || mid[j] == a || mid[j] == b;
      if (!stops[j]) {
        test_of[j] = tests;
        f[tests++] = mid[j];
      }
    }
    bool in[kMostNodes];
    if (tests > 0) in_block(f, tests, in);
    int j = 0;
    for (int step = 0; step < depth; ++step) {
      if (stops[j]) return inside + (outside - inside) / 2;
      if (in[test_of[j]]) {
        inside = mid[j];
        j = 2 * j + 1;
      } else {
        outside = mid[j];
        j = 2 * j + 2;
      }
    }
  }
}

namespace {

// The longest stretch tried on a bound at once, in blocks.
constexpr int kLongestStretch = 64;

// One edge, the walk's points tested kSweepBlock at a time: direction -1
// walks down to range.low, +1 up to range.high.
std::optional<double> edge_in_blocks(double center, const search_range& range, int direction,
                                     const block_test& in_block, const stretch_test& in_stretch,
                                     int depth) {
  const double end = direction < 0 ? range.low : range.high;
  const auto point = [&](long k) {
    return center + static_cast<double>(direction) * static_cast<double>(k) * range.step;
  };
  double inside = center;
  bool past_end = false;
  stretch_length length(1, 1, kLongestStretch);
  // Blocks to walk before the next attempt on a bound: none after a
  // success, twice as many after each failure, so that a region no bound
  // decides does not pay for one at every block.
  long wait = 0, backoff = 1;
  for (long k = 1; !past_end;) {
    // The points are monotone in k, so a stretch's points lie between its
    // first and its last. A stretch that reaches the end is walked.
    while (in_stretch && wait == 0) {
      const long stretch = static_cast<long>(length.blocks()) * kSweepBlock;
      const double first = point(k), last = point(k + stretch - 1);
      const bool reaches_end = direction < 0 ? last <= end : last >= end;
      if (!reaches_end && in_stretch(std::min(first, last), std::max(first, last))) {
        inside = last;
        k += stretch;
        length.decided();
        backoff = 1;
      } else if (!length.undecided()) {
        wait = backoff;
        backoff = std::min(2 * backoff, 64L);
      }
    }
    if (wait > 0) --wait;
    double f[kSweepBlock];
    int n = 0;
    while (n < kSweepBlock && !past_end) {
      f[n] = point(k);
      past_end = direction < 0 ? f[n] <= end : f[n] >= end;
      if (past_end) f[n] = end;
      ++n;
      ++k;
    }
    bool in[kSweepBlock];
    in_block(f, n, in);
    for (int j = 0; j < n; ++j) {
      if (!in[j]) return bisect_edge_in_blocks(inside, f[j], range.resolution, in_block, depth);
      inside = f[j];
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<band_edges> band_around_blocks(double center, const search_range& range,
                                             const block_test& in_block,
                                             const stretch_test& in_stretch) {
  const std::function<bool(double)> in_band = [&in_block](double f) {
    bool in = false;
    in_block(&f, 1, &in);
    return in;
  };
  if (!in_band(center)) return std::nullopt;
  // The bisections test as many points at once as one step of the sweeps'
  // kernels evaluates: 2^depth - 1 of them.
  const int depth =
      std::bit_width(static_cast<unsigned>(widest_lane_width()) * unsigned{kKernelChains}) - 1;
  const std::optional<double> low = edge_in_blocks(center, range, -1, in_block, in_stretch, depth);
  if (!low) return std::nullopt;
  const std::optional<double> high = edge_in_blocks(center, range, +1, in_block, in_stretch, depth);
  if (!high) return std::nullopt;
  return band_edges{*low, *high};
}

}  // namespace pinet

#include "sweeps/band_around.h"

#include <algorithm>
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

namespace {

// The longest stretch tried on a bound at once, in blocks.
constexpr int kLongestStretch = 64;

// One edge, the walk's points tested kSweepBlock at a time: direction -1
// walks down to range.low, +1 up to range.high.
std::optional<double> edge_in_blocks(double center, const search_range& range, int direction,
                                     const block_test& in_block,
                                     const std::function<bool(double)>& in_band,
                                     const stretch_test& in_stretch) {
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
      if (!in[j]) return bisect_edge(inside, f[j], range.resolution, in_band);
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
  const std::optional<double> low =
      edge_in_blocks(center, range, -1, in_block, in_band, in_stretch);
  if (!low) return std::nullopt;
  const std::optional<double> high =
      edge_in_blocks(center, range, +1, in_block, in_band, in_stretch);
  if (!high) return std::nullopt;
  return band_edges{*low, *high};
}

}  // namespace pinet

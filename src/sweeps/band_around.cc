#include "sweeps/band_around.h"

#include <cmath>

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

// One edge, the walk's points tested kSweepBlock at a time: direction -1
// walks down to range.low, +1 up to range.high.
std::optional<double> edge_in_blocks(double center, const search_range& range, int direction,
                                     const block_test& in_block,
                                     const std::function<bool(double)>& in_band) {
  const double end = direction < 0 ? range.low : range.high;
  double inside = center;
  bool past_end = false;
  for (long k = 1; !past_end;) {
    double f[kSweepBlock];
    int n = 0;
    while (n < kSweepBlock && !past_end) {
      f[n] = center + static_cast<double>(direction) * static_cast<double>(k) * range.step;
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
                                             const block_test& in_block) {
  const std::function<bool(double)> in_band = [&in_block](double f) {
    bool in = false;
    in_block(&f, 1, &in);
    return in;
  };
  if (!in_band(center)) return std::nullopt;
  const std::optional<double> low = edge_in_blocks(center, range, -1, in_block, in_band);
  if (!low) return std::nullopt;
  const std::optional<double> high = edge_in_blocks(center, range, +1, in_block, in_band);
  if (!high) return std::nullopt;
  return band_edges{*low, *high};
}

}  // namespace pinet

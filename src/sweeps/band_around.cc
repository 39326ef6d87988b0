#include "sweeps/band_around.h"

#include <cmath>

namespace pinet {

namespace {

// The crossing between a frequency in band and one out of band, to within
// kEdgeTolerance.
double bisect(double inside, double outside, const std::function<bool(double)>& in_band) {
  while (std::abs(outside - inside) > kEdgeTolerance * std::abs(inside)) {
    const double mid = inside + (outside - inside) / 2;
    if (in_band(mid)) {
      inside = mid;
    } else {
      outside = mid;
    }
  }
  return inside + (outside - inside) / 2;
}

// One edge: direction -1 walks down to range.low, +1 up to range.high.
std::optional<double> edge(double center, const search_range& range, int direction,
                           const std::function<bool(double)>& in_band) {
  const double end = direction < 0 ? range.low : range.high;
  double inside = center;
  for (long k = 1;; ++k) {
    // Each point from center, not by repeated addition.
    double f = center + static_cast<double>(direction) * static_cast<double>(k) * range.step;
    const bool past_end = direction < 0 ? f <= end : f >= end;
    if (past_end) f = end;
    if (!in_band(f)) return bisect(inside, f, in_band);
    if (past_end) return std::nullopt;
    inside = f;
  }
}

}  // namespace

std::optional<band_edges> band_around(double center, const search_range& range,
                                      const std::function<bool(double)>& in_band) {
  if (!in_band(center)) return std::nullopt;
  const std::optional<double> low = edge(center, range, -1, in_band);
  if (!low) return std::nullopt;
  const std::optional<double> high = edge(center, range, +1, in_band);
  if (!high) return std::nullopt;
  return band_edges{*low, *high};
}

}  // namespace pinet

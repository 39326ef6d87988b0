// The walks of the sweeps one point at a time, as plainly as they can be
// written: the references against which the tests check the library's walks,
// which test their points a block at a time in vector registers.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "pinet/extras.h"
#include "sweeps/band_around.h"
#include "sweeps/response_peak.h"

namespace pinet::testing {

// One edge of the band around center: direction -1 walks down to range.low,
// +1 up to range.high, each point from center, not by repeated addition.
inline std::optional<double> edge(double center, const search_range& range, int direction,
                                  const std::function<bool(double)>& in_band) {
  const double end = direction < 0 ? range.low : range.high;
  double inside = center;
  for (long k = 1;; ++k) {
    double f = center + static_cast<double>(direction) * static_cast<double>(k) * range.step;
    const bool past_end = direction < 0 ? f <= end : f >= end;
    if (past_end) f = end;
    if (!in_band(f)) return bisect_edge(inside, f, range.resolution, in_band);
    if (past_end) return std::nullopt;
    inside = f;
  }
}

// band_around_blocks with every point tested on its own.
inline std::optional<band_edges> band_around(double center, const search_range& range,
                                             const std::function<bool(double)>& in_band) {
  if (!in_band(center)) return std::nullopt;
  const std::optional<double> low = edge(center, range, -1, in_band);
  if (!low) return std::nullopt;
  const std::optional<double> high = edge(center, range, +1, in_band);
  if (!high) return std::nullopt;
  return band_edges{*low, *high};
}

// load_voltage_peak for any response, every point of the walk low,
// low + step, ..., high evaluated on its own.
inline response_peak peak_of(const search_range& range,
                             const std::function<double(double)>& response) {
  response_peak best{range.low, response(range.low)};
  for (long k = 1;; ++k) {
    const double f = std::min(range.low + static_cast<double>(k) * range.step, range.high);
    const double value = response(f);
    if (value > best.value) best = {f, value};
    if (f >= range.high) break;
  }
  const response_peak refined = refine_peak(std::max(range.low, best.f - range.step),
                                            std::min(range.high, best.f + range.step), response);
  return refined.value > best.value ? refined : best;
}

}  // namespace pinet::testing

#include "sweeps/response_peak.h"

#include <algorithm>
#include <cmath>

namespace pinet {

namespace {

constexpr double kPeakTolerance = 1e-12;

// Golden-section search for the largest value between a and b.
response_peak refine(double a, double b, const std::function<double(double)>& response) {
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  double x1 = b - ratio * (b - a);
  double x2 = a + ratio * (b - a);
  double y1 = response(x1);
  double y2 = response(x2);
  while (b - a > kPeakTolerance * b) {
    if (y1 >= y2) {
      b = x2;
      x2 = x1;
      y2 = y1;
      x1 = b - ratio * (b - a);
      y1 = response(x1);
    } else {
      a = x1;
      x1 = x2;
      y1 = y2;
      x2 = a + ratio * (b - a);
      y2 = response(x2);
    }
  }
  return y1 >= y2 ? response_peak{x1, y1} : response_peak{x2, y2};
}

}  // namespace

response_peak peak_of(const search_range& range, const std::function<double(double)>& response) {
  response_peak best{range.low, response(range.low)};
  for (long k = 1;; ++k) {
    const double f = std::min(range.low + static_cast<double>(k) * range.step, range.high);
    const double value = response(f);
    if (value > best.value) best = {f, value};
    if (f >= range.high) break;
  }
  const response_peak refined = refine(std::max(range.low, best.f - range.step),
                                       std::min(range.high, best.f + range.step), response);
  return refined.value > best.value ? refined : best;
}

}  // namespace pinet

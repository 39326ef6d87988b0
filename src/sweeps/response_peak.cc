#include "sweeps/response_peak.h"

#include <algorithm>
#include <cmath>

#include "analysis/network.h"
#include "pinet/response.h"
#include "sweeps/levels.h"
#include "sweeps/sweep_blocks.h"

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

// Point k of the walk: low + k*step, not by repeated addition, up to high.
double walk_point(const search_range& range, long k) {
  return std::min(range.low + static_cast<double>(k) * range.step, range.high);
}

// The largest point of the walk refined between its neighbours.
response_peak refined(const search_range& range, response_peak best,
                      const std::function<double(double)>& response) {
  const response_peak top = refine(std::max(range.low, best.f - range.step),
                                   std::min(range.high, best.f + range.step), response);
  return top.value > best.value ? top : best;
}

}  // namespace

response_peak peak_of(const search_range& range, const std::function<double(double)>& response) {
  response_peak best{range.low, response(range.low)};
  for (long k = 1;; ++k) {
    const double f = walk_point(range, k);
    const double value = response(f);
    if (value > best.value) best = {f, value};
    if (f >= range.high) break;
  }
  return refined(range, best, response);
}

response_peak load_voltage_peak(const design_result& d, const search_range& range, double rs) {
  const element_values v{d.C1, d.C2, d.L1, d.L2, d.inputs.Q01, d.inputs.Q02};
  const double Rload = d.inputs.Rload;
  const double e2 = squared_magnitude(d.E);
  const lane_kernels& kernels = widest_kernels();
  double best_f = range.low;
  double best_m2 = -1;
  bool walked = false;
  for (long start = 0; !walked; start += kSweepBlock) {
    double f[kSweepBlock];
    int n = 0;
    while (n < kSweepBlock && !walked) {
      f[n] = walk_point(range, start + n);
      walked = f[n++] >= range.high;
    }
    side_block sides;
    double m2[kSweepBlock];
    kernels.input_sides(v, f, n, Rload, sides);
    kernels.load_voltages_squared(sides, e2, rs, Rload, m2);
    for (int j = 0; j < n; ++j) {
      if (m2[j] > best_m2) {
        best_m2 = m2[j];
        best_f = f[j];
      }
    }
  }
  const auto load_voltage = [&](double f) { return abs(response_at(d, f, rs).V_load); };
  return refined(range, {best_f, load_voltage(best_f)}, load_voltage);
}

}  // namespace pinet

#include "sweeps/response_peak.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sweeps/block_bounds.h"
#include "sweeps/levels.h"
#include "sweeps/sweep_blocks.h"

namespace pinet {

namespace {

constexpr double kPeakTolerance = 1e-12;

}  // namespace

response_peak refine_peak(double a, double b, const std::function<double(double)>& response) {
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

response_peak load_voltage_peak(const element_values& v, cplx e, double rs, double Rload,
                                const search_range& range, const peak_walk& walked,
                                const walk_plan& plan) {
  const auto exact = [&](double f) {
    return abs(drive(build_input_side(elements_at_frequency(v, f), Rload), e, rs, Rload).V_load);
  };
  const lane_kernels& k = widest_kernels();
  const double e2 = squared_magnitude(e);
  // The walk: low + i*step, the last point clamped to high.
  const auto point = [&](long i) {
    return std::min(range.low + static_cast<double>(i) * range.step, range.high);
  };
  // As a walk from the start: its first point until a value beats -1.
  double best_f = walked.value2 > -1 ? walked.f : range.low;
  double best2 = walked.value2;
  if (plan.walk == sweep_walk::full) {
    bool done = false;
    long count = 0;
    for (long i = walked.points; !done;) {
      double f[kSweepBlock];
      int n = 0;
      while (n < kSweepBlock && !done) {
        f[n] = point(i);
        done = f[n] >= range.high;
        ++n;
        ++i;
      }
      side_block sides;
      double m2[kSweepBlock];
      k.input_sides(v, f, n, Rload, sides);
      k.load_voltages_squared(sides, n, e2, rs, Rload, m2);
      for (int j = 0; j < n; ++j) {
        const double value2 = walk_value2(m2[j], [&] { return exact(f[j]); });
        if (value2 > best2) {
          best2 = value2;
          best_f = f[j];
        }
      }
      count += n;
    }
    if (plan.counts != nullptr) plan.counts->computed += count;
  } else {
    // The points left run from walked.points to the first that reaches
    // high, and at least one is walked.
    long last = walked.points;
    if (range.step > 0 && point(last) < range.high) {
      last += static_cast<long>((range.high - point(last)) / range.step);
      while (last > walked.points && point(last - 1) >= range.high) --last;
      while (point(last) < range.high) ++last;
    }
    const int count = static_cast<int>(last - walked.points + 1);
    const auto at = [&](int index) { return point(walked.points + index); };
    const auto bound = [&](int start, int n) {
      const span m2 = bound_load_voltage_squared(
          bound_input_sides(v, at(start), at(start + n - 1), Rload), e2, rs, Rload);
      return m2.hi > 0 ? m2.hi : std::numeric_limits<double>::infinity();
    };
    const auto values = [&](int start, int n, double* out) {
      double f[kSweepBlock];
      for (int j = 0; j < n; ++j) f[j] = at(start + j);
      side_block sides;
      double m2[kSweepBlock];
      k.input_sides(v, f, n, Rload, sides);
      k.load_voltages_squared(sides, n, e2, rs, Rload, m2);
      for (int j = 0; j < n; ++j) out[j] = walk_value2(m2[j], [&] { return exact(f[j]); });
    };
    first_largest best;
    best.value2 = best2;
    if (plan.counts != nullptr) plan.counts->skipped += count;
    complete_largest({{0, count, bound(0, count)}}, bound, values, best, plan.counts);
    best2 = best.value2;
    if (best.index >= 0) best_f = at(best.index);
  }
  const response_peak best{best_f, exact(best_f)};
  const response_peak refined = refine_peak(std::max(range.low, best.f - range.step),
                                            std::min(range.high, best.f + range.step), exact);
  return refined.value > best.value ? refined : best;
}

}  // namespace pinet

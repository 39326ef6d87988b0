#include "synthesis/newton.h"

#include <cmath>

#include "synthesis/linear_solve.h"

namespace pinet {

namespace {
constexpr double kDisplacement = 0.01;  // ohm, once up and once down
// The central difference divides by the nominal distance between its two
// points, 2*kDisplacement (exactly 0.02 in doubles), not by the distance
// the rounded displaced reactances actually lie apart.
constexpr double kDifferenceDivisor = 2 * kDisplacement;
static_assert(kDifferenceDivisor == 0.02);
constexpr double kTolerance = 0.001;  // ohm, on the largest step component
}  // namespace

newton_trace newton_l_section(std::array<double, 2>& x, const l_section_params& p) {
  newton_trace trace;
  std::array<double, 2> w = x;
  auto residual = [&] {
    ++trace.evaluations;
    return l_section_residual(w, p);
  };

  double d = 1.0;
  while (d > kTolerance) {
    linear_system2 step_system;
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        const double saved = w[j];
        w[j] = saved + kDisplacement;
        const double up = residual()[i];
        w[j] = saved - kDisplacement;
        const double down = residual()[i];
        step_system.a[i][j] = (up - down) / kDifferenceDivisor;
        w[j] = saved;
      }
    }
    const std::array<double, 2> f = residual();
    step_system.b = {-f[0], -f[1]};
    const std::array<double, 2> s = solve_linear(step_system);

    // Not-a-number components are skipped; d is not a number only when every
    // component is, and then the loop ends.
    d = std::nan("");
    for (const double component : s) {
      const double size = std::abs(component);
      if (std::isnan(size)) continue;
      if (std::isnan(d) || size > d) d = size;
    }
    for (int i = 0; i < 2; ++i) w[i] = w[i] + s[i];
    trace.last_step = d;
    if (++trace.steps >= kMaxNewtonSteps) break;
  }
  x = w;
  return trace;
}

}  // namespace pinet

#include "synthesis/newton.h"

#include <cmath>
#include <vector>

#include "synthesis/l_section_residual.h"
#include "synthesis/linear_solve.h"

namespace pinet {

namespace {
constexpr double kDisplacement = 0.01;  // ohm, once up and once down
constexpr double kDifferenceDivisor = 0.02;
constexpr double kTolerance = 0.001;  // ohm, on the largest step component
}  // namespace

newton_trace newton_l_section(const int& n, double* x, const double* params) {
  newton_trace trace;
  std::vector<double> w(x, x + n);
  std::vector<double> f(n);
  std::vector<double> s(n);
  std::vector<int> pivot(n);
  std::vector<double> jacobian(static_cast<std::size_t>(n) * n);
  auto residual = [&](double* out) {
    l_section_residual(n, w.data(), out, params);
    ++trace.evaluations;
  };

  double d = 1.0;
  while (d > kTolerance) {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        const double saved = w[j];
        w[j] = saved + kDisplacement;
        residual(f.data());
        const double kept = f[i];
        w[j] = saved - kDisplacement;
        residual(f.data());
        jacobian[i + j * n] = (kept - f[i]) / kDifferenceDivisor;
        w[j] = saved;
      }
    }
    residual(f.data());
    for (int i = 0; i < n; ++i) s[i] = -f[i];
    solve_linear(jacobian.data(), s.data(), s.data(), pivot.data(), n);

    // Not-a-number components are skipped; d is not a number only when every
    // component is, and then the loop ends.
    d = std::nan("");
    for (int i = 0; i < n; ++i) {
      const double size = std::abs(s[i]);
      if (std::isnan(size)) continue;
      if (std::isnan(d) || size > d) d = size;
    }
    for (int i = 0; i < n; ++i) w[i] = w[i] + s[i];
    trace.last_step = d;
    if (++trace.steps >= kMaxNewtonSteps) break;
  }
  for (int i = 0; i < n; ++i) x[i] = w[i];
  return trace;
}

}  // namespace pinet

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "pinet/coils.h"

namespace pinet {
namespace {

// K(k) and E(k) by the trapezoidal rule over a quarter period, which
// converges geometrically for these smooth periodic integrands: a reference
// that shares nothing with the arithmetic-geometric mean of the library.
struct quadrature_pair {
  double K;
  double E;
};

quadrature_pair elliptic_by_quadrature(double k) {
  constexpr int n = 4000;
  const double h = std::numbers::pi / 2 / n;
  double K = 0;
  double E = 0;
  for (int i = 0; i <= n; ++i) {
    const double s = std::sin(i * h);
    const double root = std::sqrt(1 - k * k * s * s);
    const double weight = (i == 0 || i == n) ? 0.5 : 1.0;
    K += weight / root;
    E += weight * root;
  }
  return {K * h, E * h};
}

// Nagaoka's coefficient from those integrals (Nagaoka 1909; Grover,
// Inductance Calculations, 1946).
double nagaoka_by_quadrature(double shape) {
  const double k = 1 / std::sqrt(1 + shape * shape);
  const double kc = shape * k;
  const quadrature_pair e = elliptic_by_quadrature(k);
  return 4 / (3 * std::numbers::pi * kc) * (kc * kc / (k * k) * (e.K - e.E) + e.E - k);
}

TEST(CoilNagaoka, MatchesEllipticIntegralsByQuadratureOverTheWholeRange) {
  // 0.05 <= length/diameter <= 20 on a logarithmic grid; the bound asked of
  // the formula is 1e-4, and the exact coefficient keeps far inside it. What
  // is left is rounding, amplified by the cancellations in K - E (long coils)
  // and E - k (short ones).
  double worst = 0;
  for (int i = 0; i <= 400; ++i) {
    const double shape = 0.05 * std::pow(400.0, i / 400.0);
    const double reference = nagaoka_by_quadrature(shape);
    worst = std::max(worst, std::abs(nagaoka(shape) / reference - 1));
  }
  EXPECT_LT(worst, 1e-10);
}

TEST(CoilNagaoka, KnownValuesAndLimits) {
  // Grover's table: l/D = 1 gives 0.6884.
  EXPECT_NEAR(nagaoka(1), 0.688423, 1e-6);
  // A long coil: 1 - 4/(3 pi) D/l, to second order in D/l.
  const double shape = 1000;
  EXPECT_NEAR(nagaoka(shape), 1 - 4 / (3 * std::numbers::pi * shape), 1e-6);
  // A short coil tends to 0.
  EXPECT_LT(nagaoka(1e-4), 1e-3);
}

TEST(CoilNagaoka, RefusesShapesThatAreNoCoil) {
  for (double shape : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(nagaoka(shape), std::invalid_argument) << shape;
  }
}

}  // namespace
}  // namespace pinet

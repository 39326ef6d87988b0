#include <cmath>
#include <numbers>
#include <stdexcept>

#include "pinet/coils.h"

namespace pinet {

namespace {

// The complete elliptic integrals K(k) and E(k) of modulus k (complementary
// modulus kc) by the arithmetic-geometric mean (Abramowitz and Stegun
// 17.6): K = pi / (2 AGM(1, kc)), E = K (1 - sum 2^(n-1) c_n^2).
struct elliptic_pair {
  double K;
  double E;
};

elliptic_pair complete_elliptic(double k, double kc) {
  double a = 1;
  double b = kc;
  double c = k;
  double power = 0.5;  // 2^(n-1) for n = 0
  double sum = power * c * c;
  for (int n = 0; n < 64 && c > 1e-17 * a; ++n) {
    c = (a - b) / 2;
    const double next_a = (a + b) / 2;
    b = std::sqrt(a * b);
    a = next_a;
    power *= 2;
    sum += power * c * c;
  }
  const double K = std::numbers::pi / (2 * a);
  return {K, K * (1 - sum)};
}

}  // namespace

double nagaoka(double shape) {
  if (!(shape > 0) || !std::isfinite(shape)) {
    throw std::invalid_argument("Nagaoka's coefficient needs length/diameter above 0");
  }
  // k^2 = D^2 / (D^2 + l^2); k' = l / sqrt(D^2 + l^2).
  const double hypot = std::sqrt(1 + shape * shape);
  const double k = 1 / hypot;
  const double kc = shape / hypot;
  const elliptic_pair e = complete_elliptic(k, kc);
  return 4 / (3 * std::numbers::pi * kc) * (kc * kc / (k * k) * (e.K - e.E) + e.E - k);
}

}  // namespace pinet

#include <cmath>
#include <numbers>

#include "pinet/coils.h"

namespace pinet {

namespace {

constexpr double kMu0 = 4e-7 * std::numbers::pi;

// Rosa's mutual-inductance correction B of N turns (Rosa 1906, Grover 1946),
// as the asymptotic series of D. W. Knight (2016), within 1e-8 of Rosa's sum
// for every whole N from 1 and smooth between them.
double rosa_mutual(double N) {
  const double N3 = N * N * N;
  const double N5 = N3 * N * N;
  const double N7 = N5 * N * N;
  const double N9 = N7 * N * N;
  return std::log(2 * std::numbers::pi) - 1.5 - std::log(N) / (6 * N) - 0.33084236 / N -
         1 / (120 * N3) + 1 / (504 * N5) - 0.0011923 / N7 + 0.0005068 / N9;
}

}  // namespace

double helix_inductance(const helix& h) {
  const double r = h.mean_diameter / 2;
  const double length = h.turns * h.pitch;
  const double sheet = kMu0 * std::numbers::pi * r * r * h.turns * h.turns *
                       nagaoka(length / h.mean_diameter) / length;
  // Rosa's self-inductance correction A, high-frequency form: the current
  // flows on the wire's surface, so the internal 1/4 of the DC form
  // 5/4 - ln(2p/d) is gone.
  const double self = 1.5 - std::log(2 * h.pitch / h.wire_diameter);
  return sheet - kMu0 * r * h.turns * (self + rosa_mutual(h.turns));
}

}  // namespace pinet

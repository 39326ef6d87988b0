// Seeded designs spread over the whole box of inputs that the dialogue
// accepts: F, resistances and powers log-uniform over their decades, the Qs
// uniform within their limits.
#pragma once

#include <algorithm>
#include <cmath>
#include <random>

#include "pinet/inputs.h"

namespace pinet::testing {

inline double log_uniform(std::mt19937_64& rng, double low, double high) {
  std::uniform_real_distribution<double> u(std::log(low), std::log(high));
  return std::exp(u(rng));
}

inline double uniform(std::mt19937_64& rng, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(rng);
}

// The eight inputs, as the dialogue would leave them.
inline design_inputs random_design(std::mt19937_64& rng) {
  design_inputs s;
  s.F = log_uniform(rng, 0.1, 60) * 1000000;
  s.Rload = log_uniform(rng, 0.1, 100000 / 2.48);
  const double ratio = log_uniform(rng, 2.48, std::min(100000.0, 100000 / s.Rload));
  s.Rin = std::min(100000.0, s.Rload * ratio);
  s.Qn1 = uniform(rng, 4.9001, 35.1);
  s.Qn2 = uniform(rng, 0.9501, qn2_max(s.Rin, s.Rload) - 1e-6);
  s.Q01 = uniform(rng, std::max(25.001, 1.1 * s.Qn1), 1000.1);
  s.Q02 = uniform(rng, std::max(25.001, 1.1 * s.Qn2), 1000.1);
  s.Pin = log_uniform(rng, 1, 25000);
  return s;
}

}  // namespace pinet::testing

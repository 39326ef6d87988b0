// Seeded designs spread over the whole input box the dialogue accepts, for
// the bit-for-bit digest of the calculation and for every test that wants
// designs from the whole box. The draws use no distribution of the standard
// library (those may change between library versions), so the designs change
// only if this file does.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "pinet/inputs.h"
#include "support/seeded_draws.h"

namespace pinet::testing {

// Design number i: F 0.1-60 MHz and Pin log-uniform; Rin/Rload 2.48-100000
// and Rload log-uniform within the resistance limits; the Qs uniform within
// their limits. Every eighth design has Qn1 below 5.1, which selects the
// wider response sweep.
inline design_inputs sampled_design(std::uint64_t i) {
  seeded_draws g(i);
  auto uniform = [&g](double lo, double hi) { return g.uniform(lo, hi); };
  auto log_uniform = [&g](double lo, double hi) { return g.log_uniform(lo, hi); };

  design_inputs s;
  s.F = log_uniform(0.1, 60) * 1000000;
  const double ratio = log_uniform(2.48, 100000);
  s.Rload = log_uniform(0.1, 100000 / ratio);
  s.Rin = s.Rload * ratio;
  s.Qn1 = i % 8 == 0 ? uniform(4.9001, 5.1) : uniform(4.9001, 35.1);
  s.Qn2 = uniform(0.9501, qn2_max(s.Rin, s.Rload));
  s.Q01 = uniform(std::max(25.001, 1.1 * s.Qn1), 1000);
  s.Q02 = uniform(std::max(25.001, 1.1 * s.Qn2), 1000);
  s.Pin = log_uniform(1, 25000);
  return s;
}

}  // namespace pinet::testing

// The typical design of the tests; its screen and report are kept as fixtures.
#pragma once

#include <cmath>

#include "design_state.h"
#include "pipeline.h"

namespace pinet::testing {

// F = 7 MHz, Rin = 2000, Rload = 50, Qn1 = 12, Qn2 = 3, Q01 = Q02 = 200,
// Pin = 100: the inputs as the dialogue leaves them.
inline design_state typical_inputs() {
  design_state s;
  s.F = 7000000;
  s.Rin = 2000;
  s.Rload = 50;
  s.Qn1 = 12;
  s.Qn2 = 3;
  s.Q01 = 200;
  s.Q02 = 200;
  s.Pin = 100;
  s.Qn2max = std::sqrt(s.Rin / s.Rload - 1) - 0.01;
  return s;
}

inline design_state fixed_design() {
  design_state s = typical_inputs();
  run_calculation(s);
  return s;
}

}  // namespace pinet::testing

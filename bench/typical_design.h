// The typical design of the benchmarks: Rin 2000, Rload 50, Qn2 3, Q01 and
// Q02 200, Pin 100.
#pragma once

#include <cmath>

#include "design_state.h"
#include "pipeline.h"

namespace pinet::bench {

// The inputs as the dialogue leaves them; F in MHz.
inline design_state typical_design(double F_mhz, double Qn1) {
  design_state s;
  s.F = F_mhz * 1000000;
  s.Rin = 2000;
  s.Rload = 50;
  s.Qn1 = Qn1;
  s.Qn2 = 3;
  s.Q01 = 200;
  s.Q02 = 200;
  s.Pin = 100;
  s.Qn2max = std::sqrt(s.Rin / s.Rload - 1) - 0.01;
  return s;
}

// The stages that run before the sweeps: element values in F and H, E and
// Uout as the sweeps receive them.
inline design_state ready_for_sweeps(design_state s) {
  synthesize_and_analyse(s);
  return s;
}

}  // namespace pinet::bench

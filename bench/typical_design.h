// The typical design of the tests (Rin 2000, Rload 50, Qn2 3, Q01 and Q02
// 200, Pin 100) at other frequencies and loaded Qs of the Pi section.
#pragma once

#include "design_state.h"
#include "pipeline.h"
#include "support/fixed_design.h"

namespace pinet::bench {

// The inputs as the dialogue leaves them; F in MHz.
inline design_state typical_design(double F_mhz, double Qn1) {
  design_state s = testing::typical_inputs();
  s.F = F_mhz * 1000000;
  s.Qn1 = Qn1;
  return s;
}

// The stages that run before the sweeps: element values in F and H, E and
// Uout as the sweeps receive them.
inline design_state ready_for_sweeps(design_state s) {
  synthesize_and_analyse(s);
  return s;
}

}  // namespace pinet::bench

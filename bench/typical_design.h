// The typical design of the tests (Rin 2000, Rload 50, Qn2 3, Q01 and Q02
// 200, Pin 100) at other frequencies and loaded Qs of the Pi section.
#pragma once

#include "pinet/inputs.h"
#include "pinet/result.h"
#include "design/pipeline.h"
#include "support/fixed_design.h"

namespace pinet::bench {

// F in MHz.
inline design_inputs typical_design(double F_mhz, double Qn1) {
  design_inputs in = testing::typical_inputs();
  in.F = F_mhz * 1000000;
  in.Qn1 = Qn1;
  return in;
}

// The stages that run before the sweeps: element values, E and V_load as the
// sweeps receive them.
inline design_result ready_for_sweeps(const design_inputs& in) {
  return synthesize_and_analyse(in);
}

}  // namespace pinet::bench

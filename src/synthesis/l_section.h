// Second stage of a calculation: the lossy L section and the merged middle
// capacitor.
#pragma once

#include <array>

#include "pinet/inputs.h"
#include "synthesis/l_section_residual.h"
#include "synthesis/newton.h"
#include "synthesis/pi_section.h"

namespace pinet {

// The Newton problem handed over by the Pi section: the lossless L section
// as the starting estimate, Rmid + j0 as the target.
struct l_section_problem {
  std::array<double, 2> x;
  l_section_params params;
};

l_section_problem l_section_start(const design_inputs& in, double Rmid);

struct l_section {
  double XL2;   // ohm
  double XC2L;  // the L section's own share of the middle capacitor, ohm
  double XC2;   // the merged middle capacitor, ohm
  double C2, L2;
  newton_trace trace;
};

// Solves the L section and merges its shunt capacitor with the Pi section's.
l_section synthesize_l_section(const design_inputs& in, const pi_section& pi);

}  // namespace pinet

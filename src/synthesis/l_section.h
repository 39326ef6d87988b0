// Second stage of a calculation: the lossy L section and the merged middle
// capacitor.
#pragma once

#include <array>

#include "design_state.h"
#include "synthesis/sub_newton.h"
#include "synthesis/uravnenie.h"

namespace pinet {

// The Newton problem handed over by the Pi section: the lossless L section
// as the starting estimate, Rmid + j0 as the target.
struct l_section_problem {
  std::array<double, 2> x;
  std::array<double, uravnenie::kParamCount> params;
};

l_section_problem l_section_start(const design_state& s);

// Solves the L section and writes XL2, XC2L, the merged XC2, C2 and L2.
// Reads Rmid and the Pi section's own middle capacitor from the first stage.
sub_newton::newton_trace synthesize_l_section(design_state& s);

}  // namespace pinet

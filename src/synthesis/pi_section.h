// First stage of a calculation: the Pi section and its loss factor.
#pragma once

#include "design_state.h"

namespace pinet {

// Writes k, Rmid, Qcrit, XC1, XL1, C1, L1 and the Pi section's own middle
// capacitor into XC2 and C2; raises Qn1 to 1.11*Qcrit when it lies below
// 1.1*Qcrit (k keeps the Qn1 the pass started with).
void synthesize_pi_section(design_state& s);

}  // namespace pinet

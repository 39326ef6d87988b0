// One calculation: every stage, in its fixed order, on the values in s.
#pragma once

#include "design_state.h"

namespace pinet {

// Grid origin of every sweep, Hz.
inline constexpr double kGridOrigin = 1000;

// Upper edge of the response sweeps: wider for a low-Q Pi section.
double response_upper_edge(double F, double Qn1);

// Synthesis, analysis at F and 2F, the three bandwidths, the derived figures
// and the display units (pF, uH, kHz). Reads the eight inputs and Qn2max.
void run_calculation(design_state& s);

}  // namespace pinet

// One calculation: every stage, in its fixed order, on the values in s.
#pragma once

#include "design_state.h"

namespace pinet {

// Grid origin of every sweep, Hz.
inline constexpr double kGridOrigin = 1000;

// Upper edge of the response sweeps: wider for a low-Q Pi section.
double response_upper_edge(double F, double Qn1);

// The stages before the sweeps: the synthesis of the four elements (in F and
// H) and the analysis at F and 2F (Zin, S11, S22, U, E, KF-I, KF-U, Uout and
// the element stresses).
void synthesize_and_analyse(design_state& s);

// Synthesis, analysis at F and 2F, the three bandwidths, the derived figures
// and the display units (pF, uH, kHz). Reads the eight inputs and Qn2max.
void run_calculation(design_state& s);

}  // namespace pinet

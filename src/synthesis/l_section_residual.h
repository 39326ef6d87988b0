// Residual of the lossy L section.
#pragma once

#include <array>

namespace pinet {

// The load, the Qs of the two elements, and the impedance that the L section
// must present: Rmid + j0 at the middle node.
struct l_section_params {
  double target_R, target_X;  // ohm
  double load_R, load_X;      // ohm
  double series_Q;            // of the series element (the coil)
  double shunt_Q;             // of the shunt element (the capacitor)
};

// x[0]: series reactance (the coil), x[1]: shunt reactance (the capacitor).
// The error, real and imaginary, of the impedance that the load in series
// with the lossy series element, then in parallel with the lossy shunt
// element, presents against the target.
// The method's name: uravnenie::fun.
std::array<double, 2> l_section_residual(const std::array<double, 2>& x, const l_section_params& p);

}  // namespace pinet

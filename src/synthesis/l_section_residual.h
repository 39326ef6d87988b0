// Residual of the lossy L section.
#pragma once

namespace pinet {

// Positions in the parameter vector of l_section_residual.
enum param_index { kTargetR = 0, kTargetX, kLoadR, kLoadX, kSeriesQ, kShuntQ, kParamCount };

// x[0]: series reactance (the coil), x[1]: shunt reactance (the capacitor).
// f receives the error, real and imaginary, of the impedance that the load in
// series with the lossy series element, then in parallel with the lossy shunt
// element, presents against the target. n is not used: there are always two
// equations.
// The method's name: uravnenie::fun.
void l_section_residual(const int& n, const double* x, double* f, const double* params);

}  // namespace pinet

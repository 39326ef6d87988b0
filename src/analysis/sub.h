// Complex helpers and the source model.
#pragma once

#include "analysis/complex.h"

namespace pinet::sub {

// Parallel combination z1*z2/(z1 + z2). Computed in double precision, but
// each part is handed back rounded to single precision: the figures users
// compare against carry exactly that rounding.
cplx parall(const cplx& z1, const cplx& z2);

// Magnitude of the reflection coefficient (z2 - z1)/(z2 + z1); symmetric.
void s11sub(const cplx& z1, const cplx& z2, double& s);

// Source model: from the input power and the input impedance, the input
// voltage u (real, the phase reference) and the EMF e that drives the network
// through the internal resistance rin.
void uvhoda(const double& rin, const double& pin, const cplx& zin, cplx& e, cplx& u);

}  // namespace pinet::sub

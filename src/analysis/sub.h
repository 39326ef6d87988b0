// Complex helpers and the source model.
#pragma once

#include "pinet/complex.h"

namespace pinet::sub {

// Parallel combination z1*z2/(z1 + z2). Computed in double precision, but
// each part is handed back rounded to single precision: the figures users
// compare against carry exactly that rounding. Inline, like s11sub: the
// sweeps call both at every point.
inline cplx parall(const cplx& z1, const cplx& z2) {
  const cplx z = (z1 * z2) / (z1 + z2);
  return {round_to_single(z.re), round_to_single(z.im)};
}

// Magnitude of the reflection coefficient (z2 - z1)/(z2 + z1); symmetric.
inline double s11sub(const cplx& z1, const cplx& z2) {
  return abs((z2 - z1) / (z2 + z1));
}

// The source: the input voltage u (real, the phase reference) and the EMF e
// that drives the network through the internal resistance Rin.
struct source {
  cplx E;
  cplx U;
};

// Source model: from the input power and the input impedance.
source uvhoda(double rin, double pin, const cplx& zin);

}  // namespace pinet::sub

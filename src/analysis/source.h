// Complex helpers and the source model.
#pragma once

#include "pinet/complex.h"

namespace pinet {

// Parallel combination z1*z2/(z1 + z2). Computed in double precision, but
// each part is handed back rounded to single precision: the figures users
// compare against carry exactly that rounding. Inline, like reflection_magnitude: the
// sweeps call both at every point.
// The method's name: sub::parall.
inline cplx parallel_rounded_to_single(const cplx& z1, const cplx& z2) {
  const cplx z = (z1 * z2) / (z1 + z2);
  return {round_to_single(z.re), round_to_single(z.im)};
}

// Magnitude of the reflection coefficient (z2 - z1)/(z2 + z1); symmetric.
// The method's name: sub::s11sub.
inline double reflection_magnitude(const cplx& z1, const cplx& z2) {
  return abs((z2 - z1) / (z2 + z1));
}

// The source: the input voltage u (real, the phase reference) and the EMF e
// that drives the network through the internal resistance Rin.
struct source {
  cplx E;
  cplx U;
};

// Source model: from the input power and the input impedance.
// The method's name: sub::uvhoda.
source source_from_power(double rin, double pin, const cplx& zin);

}  // namespace pinet

// The two impedance formulas of every analysis and sweep. Inline: the sweeps
// call both at every point.
#pragma once

#include "analysis/single_precision.h"
#include "pinet/complex.h"

namespace pinet {

// Parallel combination z1*z2/(z1 + z2). Computed in double precision, but
// each part is handed back rounded to single precision: the figures users
// compare against carry exactly that rounding.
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

}  // namespace pinet

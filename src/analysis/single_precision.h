// Single precision where the figures that users compare against carry it.
#pragma once

#include "pinet/complex.h"

namespace pinet {

using cplx_f = basic_complex<float>;

// Rounds to single precision and back. The volatile keeps the rounding: GCC 12
// at -O2 drops the pair of conversions when two of them fill a struct of
// doubles (its SLP vectoriser folds them away).
inline double round_to_single(double x) {
  volatile float rounded = static_cast<float>(x);
  return rounded;
}

inline cplx_f to_single(cplx a) {
  return {static_cast<float>(a.re), static_cast<float>(a.im)};
}

}  // namespace pinet

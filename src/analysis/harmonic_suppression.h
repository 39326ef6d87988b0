// Suppression of a harmonic of the operating frequency at the load.
#pragma once

#include "pinet/result.h"

namespace pinet {

// 20*log10(|V_load(F)|/|V_load(n*F)|), dB, for equal EMFs behind the source
// resistance rs at both frequencies, by the element model at harmonic n. All
// in double precision: unlike the second-harmonic figures of the results
// screen (figures_at_f.h), nothing here is rounded to single precision, so at n = 2
// it agrees with KF_U and KF_I only to about six digits.
double harmonic_suppression(const design_result& d, double n, double rs);

}  // namespace pinet

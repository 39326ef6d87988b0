// Sweep grid and the two response bandwidths (load voltage within 1 dB).
#pragma once

#include "pinet/complex.h"

namespace pinet::subpolosa {

// Frequency step df (a whole number of Hz, chosen by F alone) and the number
// of steps K from origin to upper.
void delta(const double& F, const double& origin, const double& upper, double& df, int& K);

// Number of points of the reflection sweep from lower, for the step count K
// that delta gave for upper.
int reflection_point_count(double lower, double upper, int K);

// Width in Hz of the band decided on a table of K levels in dB (never
// negative) at ascending grid frequencies: points within 1 dB are in band; a
// lower run of in-band points ended by one or two band exits below the main
// run is dropped; a level of exactly 0 is in band but not counted in m. A
// table with m = 0 gives 0.
double response_band_width(const double* freq, const double* level, int K);

// Width of the band in which the load voltage, with the source resistance
// 10*Rin, stays within 1 dB of the largest one found in a pre-pass over the
// upper part of the range.
void fpolosa1(const double& C1, const double& C2, const double& L1, const double& L2, const cplx& E,
              const double& Rin, const double& Rload, const double& Q01, const double& Q02,
              const double& origin, const double& df, const int& K, double& width);

// Width of the band in which the load voltage, with the source resistance
// Rin, stays within 1 dB of Uout, the load voltage at F.
void fpolosa2(const double& C1, const double& C2, const double& L1, const double& L2, const cplx& E,
              const double& Rin, const double& Rload, const double& Q01, const double& Q02,
              const double& origin, const double& df, const cplx& Uout, const int& K,
              double& width);

}  // namespace pinet::subpolosa

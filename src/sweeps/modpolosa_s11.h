// Reflection sweep and the S11 bandwidth (|S11| below 0.1).
#pragma once

namespace pinet::modpolosa_s11 {

// Width in kHz from the crossings of 0.1 in a table of n magnitudes at
// ascending grid frequencies: from two crossings on, the distance between
// the last two; one crossing gives its own frequency. A crossing is recorded
// at the point before it; a magnitude of exactly 0.1 lies on neither side.
// With no crossing or more than five, width is left as it was.
void s11_band_width(const double* freq, const double* s11, int n, double& width);

// Sweeps n points from lower in steps of df and writes the S11 bandwidth in
// kHz into width, or leaves width as it was when none is found.
void polosas11(const double& Q01, const double& Q02, const double& C1, const double& C2,
               const double& L1, const double& L2, const double& lower, const double& df,
               const int& n, const double& Rin, const double& Rload, double& width);

}  // namespace pinet::modpolosa_s11

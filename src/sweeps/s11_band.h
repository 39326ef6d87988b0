// Reflection sweep and the S11 bandwidth (|S11| below 0.1).
#pragma once

#include "analysis/network.h"
#include "sweeps/skipping.h"
#include "sweeps/sweep_blocks.h"
#include "sweeps/table_runs.h"

namespace pinet {

// Width in Hz from the crossings of 0.1 in a table of n magnitudes at
// ascending grid frequencies: from two crossings on, the distance between
// the last two; one crossing gives its own frequency. A crossing is recorded
// at the point before it; a magnitude of exactly 0.1 lies on neither side.
// With no crossing or more than five there is no band: 0.
double s11_band_width(const double* freq, const double* s11, int n);

// The crossings of such a table held in part as runs (sweeps/table_runs.h):
// how many, and the points before the first kStoredCrossings.
inline constexpr int kStoredCrossings = 5;
struct s11_crossings {
  int count = 0;
  int before[kStoredCrossings] = {};
};
s11_crossings s11_crossings_of(const double* s11, int n, table_runs runs = {});

// s11_band_width's width from the crossings, freq(i) the frequency of point i.
template <typename Frequency>
double s11_width(const s11_crossings& c, Frequency freq) {
  if (c.count == 1) return freq(c.before[0]);
  if (c.count >= 2 && c.count <= kStoredCrossings)
    return freq(c.before[c.count - 1]) - freq(c.before[c.count - 2]);
  return 0;
}

// A stretch of frequency, Hz.
struct frequency_span {
  double lower, upper;
};

// The range of the reflection sweep around F: wide enough below F for the
// lower edge of any S11 band, and up to where the response sweeps reach
// for the widest of them.
inline frequency_span s11_sweep_span(double F) {
  return {0.1 * F, 1.7 * F};
}

// The reflection sweep's points: n from lower in steps of df.
struct reflection_grid {
  double lower;
  double df;
  int n;
};

// The S11 bandwidth in Hz of the elements v between Rin and Rload, or 0 when
// none is found. The plan's skipping walk computes only the stretches that a
// bound cannot decide, with the same answer as the full walk.
// The method's name: modpolosa_s11::polosas11.
double s11_band(const element_values& v, const terminations& t, const reflection_grid& g,
                const lane_kernels& k = widest_kernels(), const walk_plan& plan = {});

}  // namespace pinet

// The three bandwidths of the sweeps with their edges found on the
// continuous response instead of the sweep grids.
#pragma once

#include <optional>

#include "pinet/extras.h"
#include "pinet/result.h"
#include "sweeps/response_peak.h"
#include "sweeps/skipping.h"

namespace pinet {

// The criteria and sweep ranges of the grid bandwidths (sweeps/response_bands.h,
// sweeps/s11_band.h), and the grid's step for the walk: each band is
// the contiguous one around its centre (band_around), edges to within
// kEdgeTolerance of F; none where it does not exist or reaches an end of its
// range. Each walk takes the walk of plan (sweeps/skipping.h).

// |20*log10(|V_load(f)|/|V_load|)| <= 1 dB, E behind Rin; around F; from 1000 Hz
// to the response sweep's upper edge.
std::optional<band_edges> exact_band_U(const design_result& d, const walk_plan& plan = {});

// |20*log10(|V_load(f)|/max)| <= 1 dB, E behind 10*Rin, max the largest load
// voltage over the same range (response_peak); around that maximum. The
// search for the maximum goes on from `walked`, the calculation's walk of
// the same grid.
std::optional<band_edges> exact_band_I(const design_result& d, const peak_walk& walked = {},
                                       const walk_plan& plan = {});

// S11 < 0.1; around F; from 0.1*F to 1.7*F.
std::optional<band_edges> exact_band_S11(const design_result& d, const walk_plan& plan = {});

}  // namespace pinet

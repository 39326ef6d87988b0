// The extras of a result whose calculation has already walked the АЧХ-I
// response grid (run_calculation with a peak_walk).
#pragma once

#include "pinet/extras.h"
#include "pinet/result.h"
#include "sweeps/response_peak.h"
#include "sweeps/skipping.h"

namespace pinet {

// The same figures as extras(d): the search for the I response maximum goes on
// from I_walk instead of walking the grid again.
design_extras extras_after_walk(const design_result& d, const peak_walk& I_walk,
                                const walk_plan& plan = {});

}  // namespace pinet

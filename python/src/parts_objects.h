// From figures to parts for Python: the as-built network, its retuning and
// the ratings, as dicts of SI values beside pinet-design's blocks.
#pragma once

#include <pybind11/pybind11.h>

#include <optional>
#include <string>
#include <tuple>

#include "pinet/as_built.h"
#include "pinet/design.h"
#include "pinet/ratings.h"

namespace pinet::python {

// The network of `design` built with a series (or none: "") and values given
// (F, H; None keeps the design's). Throws std::invalid_argument as as_built().
as_built_network as_built_of(const design_with_extras& design, const std::string& series,
                             const std::string& pick, std::optional<double> C1,
                             std::optional<double> C2, std::optional<double> L1,
                             std::optional<double> L2);

// The as-built network as a design of its own, for the result object, the
// response and the exports.
design_with_extras as_built_design(const as_built_network& n);

// {"C1", "C2", "C1_as_built", "C2_as_built", "S11", "efficiency", "trim",
// "figures"} in SI units and percent, trim ((C1 min, max), (C2 min, max)) or
// None; None where there is no retuning ("failure" then says why).
pybind11::object retune_dict(const as_built_network& n,
                             const std::optional<std::tuple<double, double>>& band);

// {"load_SWR", "source_Rin", "source_10Rin", "figures"}: for each source
// {"C1": {"peak_V": (value, phase_deg), "current_A": ..., "reactive_VAr": ...,
// "loss_W": ...}, ..., "loss_W": (...), "efficiency_pct": (...)}.
pybind11::dict ratings_dict(const design_result& network, double swr);

}  // namespace pinet::python

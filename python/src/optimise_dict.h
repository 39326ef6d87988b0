// The optimiser for Python: its problem from keyword arguments, its answer as
// a dict that the package wraps in an Optimum.
#pragma once

#include <pybind11/pybind11.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pinet::python {

using q_pair = std::pair<double, double>;

// The optimum of the problem the arguments give (SI units, as
// pinet::optimise takes them), found with the GIL released. The dict holds
// the optimum's fields in SI, "designs" (a Design per band) and "block",
// the `optimum` block as pinet-design's JSON has it. Raises ValueError with
// the library's message for a problem outside what is accepted.
pybind11::dict optimise_dict(const std::vector<double>& bands, double Rin, double Rload, double Q01,
                             double Q02, double Pin, std::optional<q_pair> Qn1,
                             std::optional<q_pair> Qn2, const std::string& objective,
                             std::optional<double> min_kf2, std::optional<double> min_kf3,
                             std::optional<double> min_band, std::optional<double> max_s11,
                             std::optional<double> min_C1, std::optional<double> max_C2,
                             std::optional<double> max_peak_V, std::optional<double> min_efficiency,
                             std::optional<std::string> spurious, std::optional<std::string> drive,
                             std::optional<double> pa_h2, std::optional<double> pa_h3,
                             unsigned threads);

}  // namespace pinet::python

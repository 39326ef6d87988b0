// The report of a chosen pair: its designs on every band, the objective on
// the worst band and every limit on its own worst band.
#pragma once

#include <vector>

#include "pinet/optimise.h"

namespace pinet {

// Everything of `optimum` but the count of evaluations and the time.
optimum report_of(const optimise_problem& problem, const std::vector<double>& bands, double Qn1,
                  double Qn2);

}  // namespace pinet

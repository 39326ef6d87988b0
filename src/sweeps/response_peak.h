// The largest value of a continuous response over a range.
#pragma once

#include <functional>

#include "analysis/network.h"
#include "pinet/complex.h"
#include "sweeps/band_around.h"

namespace pinet {

struct response_peak {
  double f = 0;      // Hz
  double value = 0;  // the response there
};

// The largest of response(f) over the range: the largest point of the walk
// low, low + step, ..., high, refined by golden-section search between its
// neighbours until they lie 1e-12 apart, relative. The refined value is
// never below the walk's.
response_peak peak_of(const search_range& range, const std::function<double(double)>& response);

// The same for the load voltage |Uload| of the network v driven by e behind
// rs: the walk's points are evaluated a block at a time in vector registers
// (their squared magnitudes, sweeps/levels.h), the refinement exactly.
response_peak load_voltage_peak(const element_values& v, cplx e, double rs, double Rload,
                                const search_range& range);

}  // namespace pinet

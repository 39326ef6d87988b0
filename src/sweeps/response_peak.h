// The largest value of a continuous response over a range.
#pragma once

#include <functional>

#include "pinet/result.h"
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

// The largest load voltage |Uload(f)| of the design over the range, the
// network driven by its EMF E behind rs: peak_of's walk and refinement, the
// walk done a block of points at a time in the sweeps' vector lanes on
// |Uload|^2 (sweeps/levels.h). The squares order the points as the voltages
// do but for ties within rounding, which the refinement between the
// neighbours of the largest point settles.
response_peak load_voltage_peak(const design_result& d, const search_range& range, double rs);

}  // namespace pinet

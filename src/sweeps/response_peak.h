// The largest value of a continuous response over a range.
#pragma once

#include <functional>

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

}  // namespace pinet

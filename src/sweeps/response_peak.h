// The largest value of a continuous response over a range.
#pragma once

#include <functional>

#include "analysis/network.h"
#include "pinet/complex.h"
#include "sweeps/band_around.h"
#include "sweeps/levels.h"
#include "sweeps/skipping.h"

namespace pinet {

struct response_peak {
  double f = 0;      // Hz
  double value = 0;  // the response there
};

// Golden-section search for the largest value of response(f) between a and
// b, until the bracket is 1e-12 wide, relative.
response_peak refine_peak(double a, double b, const std::function<double(double)>& response);

// How far a walk of load_voltage_peak has come: its first `points` points
// are walked, and f is the first of them with the largest squared magnitude
// value2 (-1 before any point). The calculation's response sweep walks the
// same grid points and hands this over, so that the search for the maximum
// need not walk them again.
struct peak_walk {
  long points = 0;
  double f = 0;
  double value2 = -1;
};

// The squared magnitude by which the walk ranks a point: the block kernel's
// m2, or where a square left the safe range (m2 is 0 there) the square of the
// exact magnitude, which exact() gives.
template <typename Exact>
double walk_value2(double m2, Exact exact) {
  return m2 != 0 ? m2 : squared_magnitude(cplx{exact(), 0.0});
}

// The largest load voltage |V_load| of the network v driven by e behind rs
// over the range: the largest point of the walk low, low + step, ..., high,
// refined by refine_peak between its neighbours; the refined value is never
// below the walk's. The walk's points are evaluated a block at a time in
// vector registers (their squared magnitudes, sweeps/levels.h), the
// refinement exactly. The walk goes on from `walked`. The plan's skipping
// walk computes only the stretches whose bound can reach the largest value
// found, highest bound first: the same first largest point.
response_peak load_voltage_peak(const element_values& v, cplx e, double rs, double Rload,
                                const search_range& range, const peak_walk& walked = {},
                                const walk_plan& plan = {});

}  // namespace pinet

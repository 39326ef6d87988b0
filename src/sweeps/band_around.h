// The edges of one band of a continuous response.
#pragma once

#include <functional>
#include <optional>

#include "pinet/extras.h"

namespace pinet {

// Edges are bisected until their bracket is this narrow, relative to the
// operating frequency: far inside six digits of a narrow band's width. The
// response's own single-precision rounding blurs an edge to about 1e-8 of F;
// within that the bisection settles on some crossing of the blur.
inline constexpr double kEdgeTolerance = 1e-10;

// A stretch of frequency, Hz, walked in steps of `step`; each edge bisected
// until its bracket is no wider than `resolution`, Hz (0: until no double
// lies between its ends).
struct search_range {
  double low = 0;
  double high = 0;
  double step = 0;
  double resolution = 0;
};

// The crossing between a frequency in band and one out of band, bisected
// until the two lie within resolution Hz of each other, or no double lies
// between them.
double bisect_edge(double inside, double outside, double resolution,
                   const std::function<bool(double)>& in_band);

// Whether each of n frequencies (at most kSweepBlock) is in band: in[j] for
// f[j].
using block_test = std::function<void(const double* f, int n, bool* in)>;

// bisect_edge with the test of blocks, the same result to the bit: the
// points that its next `depth` steps may visit (2^depth - 1, at most 31) are
// tested in one block, and the steps then follow the answers. A block of as
// many points as one step of the kernels takes costs what one point costs.
double bisect_edge_in_blocks(double inside, double outside, double resolution,
                             const block_test& in_block, int depth);

// Whether a bound proves every frequency f with lo <= f <= hi in band; false
// when it cannot.
using stretch_test = std::function<bool(double lo, double hi)>;

// The contiguous band around center where in_block says a point is in band.
// Each edge is found by walking out from center, center -/+ k*step, to the
// first point out of band, then bisecting between it and the last point in
// band (bisect_edge). The walk's points are tested a block at a time, the
// bisection's one at a time. None when center is out of band or the band
// reaches an end of the range (the end itself in band). A dip out of band
// narrower than a step may go unseen, as on the sweep grids.
// With in_stretch, the walk first tries stretches of points on it, longer
// after each success and shorter after a failure down to one block, and
// passes over the stretches it proves in band: the same edges.
std::optional<band_edges> band_around_blocks(double center, const search_range& range,
                                             const block_test& in_block,
                                             const stretch_test& in_stretch = {});

}  // namespace pinet

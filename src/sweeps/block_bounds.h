// Bounds of what the sweep kernels compute over a whole stretch of grid
// points, so that a stretch whose decisions are certain need not be computed
// point by point.
//
// A bound covers the values the kernels compute, rounding included, not only
// the exact network's. Two facts make that possible without switching
// rounding modes (which GCC does not honour without -frounding-math):
// - A correctly rounded operation is monotone: if x <= y then fl(x) <= fl(y).
//   So a chain of monotone operations (the element reactances in f; sums of
//   squares; the products and the quotient of load_voltage_squared) takes its
//   computed extremes at the computed extremes of its inputs, and the same
//   operations evaluated there bound it exactly.
// - The parallel combinations are not monotone. For them the exact value is
//   enclosed by interval arithmetic whose every endpoint is moved outwards by
//   at least one unit in the last place (span_down/span_up), and the
//   enclosure is then widened by a counted error bound of the computed
//   formula and by 2^-24 for its rounding to single precision.
#pragma once

#include "analysis/network.h"
#include "sweeps/levels.h"

namespace pinet {

// Which walk a sweep takes: blocks whose decisions a bound proves are
// skipped, or every point is computed. The full walk is the reference that
// the skipping walk must match bit for bit.
enum class sweep_walk { skipping, full };

// An enclosure lo <= x <= hi.
struct span {
  double lo, hi;
};

struct complex_span {
  span re, im;
};

// Enclosures of the input sides that lane_kernels::input_sides computes at
// every grid frequency f with fa <= f <= fb; ok is false when none could be
// formed (an enclosure would contain a zero divisor, or leave the range where
// the error bounds hold).
struct side_spans {
  complex_span Za, Zb, Zc, Zin;
  bool ok = false;
  // For a stretch (fa < fb, slopes true): the computed sides at a frequency
  // fc within it, the offsets f - fc, the slopes in f of the exact sides
  // over it, spans of the exact sides, and how far each computed side's
  // parts may lie from the exact ones.
  bool slopes = false;
  input_side at_fc{};
  span offset{0, 0};
  complex_span dZa{}, dZb{}, dZc{}, dZin{};
  complex_span exact_Za{}, exact_Zb{}, exact_Zc{}, exact_Zin{};
  double Za_error = 0, Zb_error = 0, Zc_error = 0, Zin_error = 0;
  // The parts of the load voltage's logarithmic slope and relative error
  // that do not depend on the source resistance (levels true when formed).
  bool levels = false;
  complex_span y_in{}, dlnT_rest{};
  double relative_rest = 0;
};

side_spans bound_input_sides(const element_values& v, double fa, double fb, double Rload);

// Enclosure of the m2 that lane_kernels::load_voltages_squared computes from
// any sides within s; {0, 0} unless every factor and m2 itself certainly lie
// in the safe range (where the kernel could write 0 instead).
span bound_load_voltage_squared(const side_spans& s, double e2, double rs, double Rload);

// What response_screen::stand_in decides for every m2 within the span:
// kOutOfBand, kInBand, or kUndecided when the decisions may differ or need
// the exact level.
double response_stand_in_over(span m2, const response_screen& screen);

// What s11_screen::stand_in decides for every input impedance within s
// against rin: kBelow, kAbove or kUndecided.
double s11_stand_in_over(const side_spans& s, const s11_screen& screen, double rin);

}  // namespace pinet

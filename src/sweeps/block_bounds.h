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
// - The parallel combinations and what follows them are not monotone. Over
//   a stretch, each exact side stays within (its largest slope) * |f - fc|
//   of its value at the middle fc (the mean value theorem), the slopes
//   bounded from bounds of the sides' magnitudes; the computed side stays
//   within a counted error of the exact one (the elements' and the double
//   formulas' rounding, and 2^-24 for each rounding to single precision). The
//   load voltage, and the input impedance for the reflection, are bounded
//   to second order: their slope at fc, and a bound of their curvature.
//   Every bound is moved outwards by a relative 1e-13, far more than the
//   few roundings that form it.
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

// What a bound of the input sides is for: the load voltage (every field of
// side_spans), or the reflection alone (Zin, its slope and curvature at the
// middle and their errors; the other sides' spans and the load voltage's
// parts are left unset).
enum class side_use { load_voltage, reflection };

// Enclosures of the input sides that lane_kernels::input_sides computes at
// every grid frequency f with fa <= f <= fb; ok is false when none could be
// formed (a side might come near zero, or leave the range where the error
// bounds hold).
struct side_spans {
  complex_span Za, Zb, Zc, Zin;
  bool ok = false;
  side_use use = side_use::load_voltage;
  // What the bound of the load voltage needs besides: the computed sides at
  // fc, the middle of the stretch; the largest |f - fc|; bounds of the exact
  // sides' magnitudes and slopes over the stretch; the radius within which
  // the computed Zin stays of its value at fc; how far each computed side's
  // parts may lie from the exact ones.
  input_side at_fc{};
  double half_width = 0;
  double Za_min = 0, Zb_min = 0, Zc_min = 0, Zin_min = 0;
  double dZa = 0, dZb = 0, dZc = 0, dZin = 0;
  double Zin_radius = 0;
  double Za_error = 0, Zb_error = 0, Zc_error = 0, Zin_error = 0;
  // Second order: the largest |d2Zb/df2| (= |d2Zc/df2|) and |d2Zin/df2| over
  // the stretch; at fc the slope of Zin, the part of d ln T/df that does not
  // depend on the source resistance, and the magnitudes they are sums of.
  double d2Zb = 0, d2Zin = 0;
  cplx dZin_fc{}, dlnT_rest_fc{};
  double dZin_fc_sum = 0, dlnT_rest_fc_sum = 0;
  // The parts of the load voltage's bound that do not depend on the source
  // resistance (see bound_load_voltage_squared).
  double relative_rest = 0, delta_rest = 0, curvature_rest = 0, slope_rest = 0, sum_rest = 0;
  cplx inverse_Zin_fc{};
};

side_spans bound_input_sides(const element_values& v, double fa, double fb, double Rload,
                             side_use use = side_use::load_voltage);

// Enclosure of the m2 that lane_kernels::load_voltages_squared computes from
// any sides within s; {0, 0} unless every factor and m2 itself certainly lie
// in the safe range (where the kernel could write 0 instead).
span bound_load_voltage_squared(const side_spans& s, double e2, double rs, double Rload);

// What response_screen::stand_in decides for every m2 within the span:
// kOutOfBand, kInBand, or kUndecided when the decisions may differ or need
// the exact level.
double response_stand_in_over(span m2, const response_screen& screen);

// Whether every m2 within the span is certainly within 1 dB of the screen's
// reference (levels.h), the exact level included where the stand-in would be
// undecided for its nearness to 0: what the exact bands ask of a point.
bool response_within_1db_over(span m2, const response_screen& screen);

// What s11_screen::stand_in decides for every input impedance within s
// against rin: kBelow, kAbove or kUndecided.
double s11_stand_in_over(const side_spans& s, const s11_screen& screen, double rin);

}  // namespace pinet

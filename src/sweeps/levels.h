// Levels of the sweep points: the exact formulas, and early decisions that
// skip them where the outcome is already certain.
//
// The bandwidths use a point's level only through a few comparisons with
// fixed thresholds. Squared magnitudes (two products and a sum) settle most
// points without the logarithm, hypot and complex division of the exact
// level, and such a point gets a stand-in level on the same side of every
// threshold.
//
// Why the early decision is exact: the squares and their sums carry a
// relative error of a few units in the last place (about 1e-16), and so do
// the exact level's division, hypot and log10. A point is decided early only
// when its squared ratio lies farther than kDecisionMargin (1e-9, relative)
// from every threshold, so both computations fall on the same side. Points
// inside the margin, and points whose squares may have overflowed or
// underflowed, take the exact level.
#pragma once

#include <cmath>

#include "analysis/impedance.h"
#include "analysis/network.h"
#include "pinet/complex.h"

namespace pinet {

inline constexpr double kDecisionMargin = 1e-9;

// Squares in this range are normal with room to spare: the thresholds
// neither overflow nor underflow, and a part whose square underflows is too
// small against the other to matter.
inline bool square_in_safe_range(double a) {
  return a >= 1e-280 && a <= 1e280;
}

inline double squared_magnitude(cplx z) {
  return z.re * z.re + z.im * z.im;
}

// |V_load|^2 of the network driven by e behind rs, from squared magnitudes
// alone, without the complex divisions of drive():
//   |e|^2 |Zin|^2 |Zb|^2 Rload^2 / (|rs + Zin|^2 |Zc|^2 |Za|^2).
// It agrees with the exact load voltage to some tens of units in the last
// place; 0 (never decided on) when a square leaves the safe range.
// The sweeps compute it a block at a time (load_voltages_squared of
// sweeps/sweep_blocks.h, the same bits); this is its definition, one point at
// a time, against which those kernels and the decision margin are tested.
inline double load_voltage_squared(const input_side& side, double e2, double rs, double Rload) {
  const double factors[7] = {e2,
                             squared_magnitude(side.Zin),
                             squared_magnitude(side.Zb),
                             Rload * Rload,
                             squared_magnitude(cplx{rs, 0.0} + side.Zin),
                             squared_magnitude(side.Zc),
                             squared_magnitude(side.Za)};
  for (const double f : factors) {
    if (!square_in_safe_range(f)) return 0;
  }
  const double m2 =
      (factors[0] * factors[1] * factors[2] * factors[3]) / (factors[4] * factors[5] * factors[6]);
  return square_in_safe_range(m2) ? m2 : 0;
}

// Whether a magnitude whose square is m2 is certainly below one whose square
// is r2, both squares from load_voltage_squared or exact; false when in doubt.
inline bool square_certainly_below(double m2, double r2) {
  return square_in_safe_range(m2) && square_in_safe_range(r2) && m2 < r2 * (1 - kDecisionMargin);
}

// Whether a magnitude whose square is m2 is certainly below r; false when in
// doubt.
inline bool magnitude_certainly_below(double m2, double r) {
  return square_certainly_below(m2, r * r);
}

// The level in dB of a response point whose load voltage is ratio times below
// the reference (or 1/ratio times above it); never negative.
inline double response_level(double ratio) {
  return std::abs(20 * std::log10(ratio));
}

// Early decisions of a response sweep: the level |20*log10(x)| with
// x^2 = reference^2/|u|^2 is compared only with 1 dB (in band when at most 1)
// and with 0 (exactly 0 when x is exactly 1; log10 of any other double is not
// 0).
struct response_screen {
  // Stand-in levels: in band and above 0; out of band; and the mark of a
  // point whose level must be computed (levels are never negative).
  static constexpr double kInBand = 0.5;
  static constexpr double kOutOfBand = 2;
  static constexpr double kUndecided = -1;

  response_screen() = default;
  explicit response_screen(double reference_squared) {
    usable = square_in_safe_range(reference_squared);
    const double r2 = reference_squared;
    const double one_db = std::pow(10.0, 0.1);  // x^2 at 1 dB
    // In band when r2/one_db <= |u|^2 <= r2*one_db; level 0 at |u|^2 == r2.
    out_low = r2 / one_db * (1 - kDecisionMargin);
    in_low = r2 / one_db * (1 + kDecisionMargin);
    zero_low = r2 * (1 - kDecisionMargin);
    zero_high = r2 * (1 + kDecisionMargin);
    in_high = r2 * one_db * (1 - kDecisionMargin);
    out_high = r2 * one_db * (1 + kDecisionMargin);
  }

  // The stand-in level for a load voltage whose squared magnitude is m2, or
  // kUndecided. The sweeps decide a block at a time (response_stand_ins of
  // sweeps/sweep_blocks.h, the same decisions); this is their definition.
  double stand_in(double m2) const {
    const bool safe = usable & (m2 >= 1e-280) & (m2 <= 1e280);
    const bool out = safe & ((m2 < out_low) | (m2 > out_high));
    const bool in = safe & (m2 > in_low) & (m2 < in_high) & ((m2 < zero_low) | (m2 > zero_high));
    return out ? kOutOfBand : in ? kInBand : kUndecided;
  }

  // The level to record for a load voltage whose squared magnitude is m2: a
  // stand-in when the decisions are certain, otherwise exact_level().
  template <typename Exact>
  double level(double m2, Exact exact_level) const {
    const double s = stand_in(m2);
    return s != kUndecided ? s : exact_level();
  }

  // The thresholds on |u|^2; the block kernels decide with them too
  // (lane_kernels::response_stand_ins).
  bool usable = false;
  double out_low = 0, in_low = 0, zero_low = 0, zero_high = 0, in_high = 0, out_high = 0;
};

// Early decisions of the reflection sweep: |S11| = |Rin - Zin|/|Rin + Zin| is
// compared only with level, strictly on either side.
struct s11_screen {
  // Stand-in magnitudes below and above every level the sweep uses, and the
  // mark of a point whose magnitude must be computed.
  static constexpr double kBelow = 0;
  static constexpr double kAbove = 1;
  static constexpr double kUndecided = -1;

  explicit s11_screen(double level)
      : below(level * level * (1 - kDecisionMargin)),
        above(level * level * (1 + kDecisionMargin)) {}

  // The stand-in for the input impedance zin_re + j*zin_im against rin, or
  // kUndecided. The sweep decides a block at a time (s11_stand_ins of
  // sweeps/sweep_blocks.h, the same decisions); this is their definition.
  double stand_in(double zin_re, double zin_im, double rin) const {
    // The same difference and sum as reflection_magnitude forms.
    const double d_re = rin - zin_re, d_im = 0.0 - zin_im;
    const double s_re = rin + zin_re, s_im = 0.0 + zin_im;
    const double d2 = d_re * d_re + d_im * d_im;
    const double s2 = s_re * s_re + s_im * s_im;
    const bool safe = (d2 >= 1e-280) & (d2 <= 1e280) & (s2 >= 1e-280) & (s2 <= 1e280);
    const bool is_below = safe & (d2 < below * s2);
    const bool is_above = safe & (d2 > above * s2);
    return is_below ? kBelow : is_above ? kAbove : kUndecided;
  }

  // |S11| of the input impedance zin against rin, or a stand-in when its side
  // of the level is certain.
  double magnitude(cplx zin, double rin) const {
    const double s = stand_in(zin.re, zin.im, rin);
    return s != kUndecided ? s : reflection_magnitude(zin, cplx{rin, 0.0});
  }

  // The thresholds on |Rin - Zin|^2 against |Rin + Zin|^2.
  double below, above;
};

}  // namespace pinet

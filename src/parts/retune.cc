#include <algorithm>
#include <cmath>

#include "parts/analysis_at_f.h"
#include "pinet/as_built.h"
#include "synthesis/constants.h"

namespace pinet {

namespace {

// The network at one frequency with C1 and C2 free, in double precision
// throughout: Newton's method needs a residual free of the analysis's
// single-precision rounding, which would set its floor near 1e-7.
struct tunable_network {
  double f;           // Hz
  double L1, L2;      // H
  double Q01, Q02;    // the coils' unloaded Qs
  double Rin, Rload;  // ohm
};

// Zin with C1 and C2 given by their susceptances at f (siemens), by the
// element model of the calculation.
cplx input_impedance(const tunable_network& n, double b1, double b2) {
  const double w = kTwoPi * n.f;
  const double xc1 = 1 / b1, xc2 = 1 / b2, xl1 = w * n.L1, xl2 = w * n.L2;
  const cplx zc1{xc1 / kCapacitorQ, -xc1}, zc2{xc2 / kCapacitorQ, -xc2};
  const cplx zl1{xl1 / n.Q01, xl1}, zl2{xl2 / n.Q02, xl2};
  const cplx za = cplx{n.Rload, 0.0} + zl2;
  const cplx zb = za * zc2 / (za + zc2);
  const cplx zc = zb + zl1;
  return zc * zc1 / (zc + zc1);
}

// (Zin - Rin)/Rin as two reals.
struct residual {
  double re, im;
  double size() const { return std::hypot(re, im); }
};

residual residual_at(const tunable_network& n, double b1, double b2) {
  const cplx z = input_impedance(n, b1, b2);
  return {(z.re - n.Rin) / n.Rin, z.im / n.Rin};
}

constexpr int kMaxSteps = 100;
constexpr int kMaxHalvings = 40;
constexpr double kConverged = 1e-13;
constexpr double kDifferenceStep = 1e-6;  // relative, for the central differences

struct susceptances {
  double b1, b2;
};

// Newton's method on the two real equations of Zin = Rin in the
// susceptances of C1 and C2, each step halved until the residual falls; none
// where it leaves positive values or does not converge.
std::optional<susceptances> solve_match(const tunable_network& n, susceptances start) {
  susceptances b = start;
  residual r = residual_at(n, b.b1, b.b2);
  for (int step = 0; step < kMaxSteps; ++step) {
    if (!std::isfinite(r.size())) return std::nullopt;
    if (r.size() < kConverged) return b;
    const double h1 = kDifferenceStep * b.b1, h2 = kDifferenceStep * b.b2;
    const residual p1 = residual_at(n, b.b1 + h1, b.b2), m1 = residual_at(n, b.b1 - h1, b.b2);
    const residual p2 = residual_at(n, b.b1, b.b2 + h2), m2 = residual_at(n, b.b1, b.b2 - h2);
    const double a11 = (p1.re - m1.re) / (2 * h1), a12 = (p2.re - m2.re) / (2 * h2);
    const double a21 = (p1.im - m1.im) / (2 * h1), a22 = (p2.im - m2.im) / (2 * h2);
    const double det = a11 * a22 - a12 * a21;
    if (det == 0 || !std::isfinite(det)) return std::nullopt;
    const double d1 = -(a22 * r.re - a12 * r.im) / det;
    const double d2 = -(-a21 * r.re + a11 * r.im) / det;
    double t = 1;
    bool moved = false;
    for (int halving = 0; halving < kMaxHalvings; ++halving, t *= 0.5) {
      const susceptances next{b.b1 + t * d1, b.b2 + t * d2};
      if (next.b1 <= 0 || next.b2 <= 0) continue;
      const residual rn = residual_at(n, next.b1, next.b2);
      if (rn.size() < r.size()) {
        b = next;
        r = rn;
        moved = true;
        break;
      }
    }
    if (!moved) return r.size() < 1e-10 ? std::optional<susceptances>(b) : std::nullopt;
  }
  return r.size() < 1e-10 ? std::optional<susceptances>(b) : std::nullopt;
}

tunable_network tunable(const design_result& d, double f) {
  return {
      f, d.elements.L1, d.elements.L2, d.inputs.Q01, d.inputs.Q02, d.inputs.Rin, d.inputs.Rload};
}

// Frequencies at which the band is solved, from F outwards on each side so
// that each solution starts from its neighbour's.
constexpr int kTrimPoints = 129;

std::optional<trim_ranges> trim_over(const design_result& d, const frequency_band& band,
                                     susceptances at_F) {
  const double F = d.inputs.F;
  std::vector<double> below, above;
  for (int i = 0; i < kTrimPoints; ++i) {
    const double f = band.low + (band.high - band.low) * i / (kTrimPoints - 1);
    (f < F ? below : above).push_back(f);
  }
  std::reverse(below.begin(), below.end());
  trim_ranges t{{INFINITY, -INFINITY}, {INFINITY, -INFINITY}};
  for (const std::vector<double>* side : {&below, &above}) {
    susceptances start = at_F;
    double f_prev = F;
    for (const double f : *side) {
      // A capacitor's susceptance grows with f: start from the neighbour's
      // capacitance, not its susceptance.
      const susceptances guess{start.b1 * f / f_prev, start.b2 * f / f_prev};
      const std::optional<susceptances> b = solve_match(tunable(d, f), guess);
      if (!b) return std::nullopt;
      const double w = kTwoPi * f;
      const double c1 = b->b1 / w, c2 = b->b2 / w;
      t.C1 = {std::min(t.C1.min, c1), std::max(t.C1.max, c1)};
      t.C2 = {std::min(t.C2.min, c2), std::max(t.C2.max, c2)};
      start = *b;
      f_prev = f;
    }
  }
  return t;
}

}  // namespace

std::optional<retuned_network> retune(const as_built_network& network,
                                      const std::optional<frequency_band>& band,
                                      retune_failure* failure) {
  const design_result& d = network.result;
  const double w = kTwoPi * d.inputs.F;
  const std::optional<susceptances> b =
      solve_match(tunable(d, d.inputs.F), {w * d.elements.C1, w * d.elements.C2});
  if (failure) *failure = b ? retune_failure::none : retune_failure::no_match;
  if (!b) return std::nullopt;
  retuned_network t;
  t.C1 = b->b1 / w;
  t.C2 = b->b2 / w;
  t.C1_as_built = d.elements.C1;
  t.C2_as_built = d.elements.C2;
  design_result r = with_values(d, {t.C1, d.elements.L1, t.C2, d.elements.L2});
  analyse_network_at_f(r, d.match.E);
  t.S11 = r.match.S11;
  t.efficiency = r.power.efficiency;
  if (band) {
    t.trim = trim_over(d, *band, *b);
    if (!t.trim) t.trim_failure = retune_failure::band_edge;
  }
  return t;
}

}  // namespace pinet

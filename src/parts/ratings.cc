#include "pinet/ratings.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

#include "analysis/network.h"

namespace pinet {

namespace {

double power_of(const cplx& v, const cplx& i) {
  return (v * conj(i)).re;
}

}  // namespace

loaded_network loaded_at_f(const design_result& d, const cplx& load, const drive_source& src) {
  const element_impedances z =
      elements_at_harmonic({d.synthesis.XC1, d.synthesis.XC2, d.synthesis.XL1, d.synthesis.XL2,
                            d.inputs.Q01, d.inputs.Q02},
                           1);
  const cplx za = load + z.L2;
  const cplx zb = za * z.C2 / (za + z.C2);
  const cplx zc = zb + z.L1;
  const cplx zin = zc * z.C1 / (zc + z.C1);
  const cplx i_in = src.E / (cplx{src.R, 0.0} + zin);
  const cplx v1 = i_in * zin;
  const cplx i_l1 = v1 / zc;
  const cplx v2 = i_l1 * zb;
  const cplx i_l2 = v2 / za;
  using enum element_index;
  loaded_network n;
  n.current[C1] = v1 / z.C1;
  n.current[L1] = i_l1;
  n.current[C2] = v2 / z.C2;
  n.current[L2] = i_l2;
  n.voltage[C1] = v1;
  n.voltage[L1] = i_l1 * z.L1;
  n.voltage[C2] = v2;
  n.voltage[L2] = i_l2 * z.L2;
  n.Pin = power_of(v1, i_in);
  n.Pload = power_of(i_l2 * load, i_l2);
  return n;
}

rating_sources sources_of(const design_result& d) {
  const cplx matched{d.inputs.Rload, 0.0};
  const double r10 = 10 * d.inputs.Rin;
  const double unit_power = loaded_at_f(d, matched, {{1.0, 0.0}, r10}).Pin;
  return {{d.match.E, d.inputs.Rin}, {{std::sqrt(d.inputs.Pin / unit_power), 0.0}, r10}};
}

cplx load_at(double Rload, double swr, double phase_deg) {
  const double g = (swr - 1) / (swr + 1);
  const double a = phase_deg * std::numbers::pi / 180;
  const cplx gamma{g * std::cos(a), g * std::sin(a)};
  return cplx{Rload, 0.0} * (cplx{1.0, 0.0} + gamma) / (cplx{1.0, 0.0} - gamma);
}

namespace {

// Each figure rated, as a function of the phase whose largest value is the
// worst case (the negative efficiency: its lowest value is the worst).
constexpr int kFigures = 4 * 4 + 2;
using figure_set = std::array<double, kFigures>;

figure_set figures_at(const design_result& d, double swr, const drive_source& src, double phase) {
  const loaded_network n = loaded_at_f(d, load_at(d.inputs.Rload, swr, phase), src);
  figure_set f{};
  double loss = 0;
  for (int e = 0; e < 4; ++e) {
    const cplx v = n.voltage[e], i = n.current[e];
    const double s = (v * conj(i)).im;
    const double p = power_of(v, i);
    f[4 * e + 0] = std::numbers::sqrt2 * abs(v);
    f[4 * e + 1] = abs(i);
    f[4 * e + 2] = std::abs(s);
    f[4 * e + 3] = p;
    loss += p;
  }
  f[16] = loss;
  f[17] = -100 * n.Pload / n.Pin;
  return f;
}

// The reactive power with its sign, where its magnitude is largest.
double signed_reactive(const design_result& d, double swr, const drive_source& src, double phase,
                       int element) {
  const loaded_network n = loaded_at_f(d, load_at(d.inputs.Rload, swr, phase), src);
  return (n.voltage[element] * conj(n.current[element])).im;
}

// The scan's step and the refinement's end: the phases of the worst cases
// are found to about 1e-9 degree, far below any change of the figures.
constexpr int kScanPoints = 1440;
constexpr double kPhaseTolerance = 1e-9;

// The maximum of g near `phase`, within one scan step on either side, by
// golden sections.
double refine(const std::function<double(double)>& g, double phase, double step) {
  const double r = (std::sqrt(5.0) - 1) / 2;
  double a = phase - step, b = phase + step;
  double x1 = b - r * (b - a), x2 = a + r * (b - a);
  double g1 = g(x1), g2 = g(x2);
  while (b - a > kPhaseTolerance) {
    if (g1 < g2) {
      a = x1;
      x1 = x2;
      g1 = g2;
      x2 = a + r * (b - a);
      g2 = g(x2);
    } else {
      b = x2;
      x2 = x1;
      g2 = g1;
      x1 = b - r * (b - a);
      g1 = g(x1);
    }
  }
  const double best = g1 > g2 ? x1 : x2;
  // The scan's own point stays the answer where the sections found less.
  return g(best) >= g(phase) ? best : phase;
}

double in_turn(double phase) {
  double p = std::fmod(phase, 360.0);
  if (p < 0) p += 360;
  return p >= 360 ? 0 : p;
}

source_ratings rate(const design_result& d, double swr, const drive_source& src) {
  const double step = 360.0 / kScanPoints;
  figure_set best{};
  std::array<double, kFigures> at{};
  best.fill(-INFINITY);
  for (int k = 0; k < kScanPoints; ++k) {
    const double phase = k * step;
    const figure_set f = figures_at(d, swr, src, phase);
    for (int i = 0; i < kFigures; ++i) {
      if (f[i] > best[i]) {
        best[i] = f[i];
        at[i] = phase;
      }
    }
  }
  source_ratings s;
  std::array<worst_case, kFigures> worst{};
  for (int i = 0; i < kFigures; ++i) {
    const double phase =
        refine([&](double p) { return figures_at(d, swr, src, p)[static_cast<std::size_t>(i)]; },
               at[i], step);
    worst[i] = {figures_at(d, swr, src, phase)[static_cast<std::size_t>(i)], in_turn(phase)};
  }
  for (int e = 0; e < 4; ++e) {
    element_rating& r = s.elements[e];
    r.peak_V = worst[4 * e + 0];
    r.current_A = worst[4 * e + 1];
    r.reactive_VAr = worst[4 * e + 2];
    r.reactive_VAr.value = signed_reactive(d, swr, src, r.reactive_VAr.phase_deg, e);
    r.loss_W = worst[4 * e + 3];
  }
  s.loss_W = worst[16];
  s.efficiency_pct = {-worst[17].value, worst[17].phase_deg};
  return s;
}

}  // namespace

mismatch_ratings ratings(const design_result& network, double swr) {
  // A NaN or infinite SWR would give NaN figures, and 1 or less no mismatch.
  if (!(swr > 1 && swr <= 10)) throw std::invalid_argument("swr must lie above 1 and at most 10");
  const rating_sources sources = sources_of(network);
  mismatch_ratings m;
  m.load_SWR = swr;
  m.source_Rin = rate(network, swr, sources.Rin);
  m.source_10Rin = rate(network, swr, sources.Rin10);
  return m;
}

}  // namespace pinet

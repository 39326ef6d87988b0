#include "plot_sweeps.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "pinet/curves.h"

namespace pinet::web {

namespace {

using emscripten::val;

struct stretch {
  double low, high;  // Hz
};

// The frequencies of a linear sweep, Hz: low + i*step, the last one
// exactly high.
std::vector<double> sweep_frequencies(stretch s, int points) {
  std::vector<double> f(static_cast<std::size_t>(points));
  const double step = (s.high - s.low) / (points - 1);
  for (int i = 0; i < points; ++i) f[i] = s.low + i * step;
  f.back() = s.high;
  return f;
}

// F and every exact band, with as much again on either side; a tenth of F
// either side when there is no band. Within the full sweep.
stretch detail_span(const design_result& d, const design_extras& x) {
  const double F = d.inputs.F;
  stretch s{F, F};
  bool banded = false;
  for (const std::optional<band_edges>& b : {x.exact_U, x.exact_I, x.exact_S11}) {
    if (!b) continue;
    s = {std::min(s.low, b->low), std::max(s.high, b->high)};
    banded = true;
  }
  const double margin = banded ? s.high - s.low : 0.1 * F;
  return {std::max(0.1 * F, s.low - margin), std::min(3.5 * F, s.high + margin)};
}

// A copy owned by JavaScript.
val float64_array(const std::vector<double>& v) {
  return val::global("Float64Array").new_(val(emscripten::typed_memory_view(v.size(), v.data())));
}

val curves_object(const design_result& d, stretch s, int points) {
  const std::vector<double> f = sweep_frequencies(s, points);
  const response_curves c = curves_at(d, f);
  std::vector<double> f_mhz(f.size());
  for (std::size_t i = 0; i < f.size(); ++i) f_mhz[i] = f[i] * 0.000001;
  val o = val::object();
  o.set("f_MHz", float64_array(f_mhz));
  o.set("level_U_dB", float64_array(c.level_U));
  o.set("level_I_dB", float64_array(c.level_I));
  o.set("S11", float64_array(c.S11));
  return o;
}

}  // namespace

val plot_sweeps(const design_result& d, const design_extras& x) {
  const double F = d.inputs.F;
  val o = val::object();
  o.set("full", curves_object(d, {0.1 * F, 3.5 * F}, 1001));
  o.set("detail", curves_object(d, detail_span(d, x), 401));
  return o;
}

}  // namespace pinet::web

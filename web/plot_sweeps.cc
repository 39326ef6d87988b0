#include "plot_sweeps.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "pinet/curves.h"
#include "pinet/exports.h"

namespace pinet::web {

namespace {

using emscripten::val;

// F and every exact band, with as much again on either side; a tenth of F
// either side when there is no band. Within the full sweep.
sweep_range detail_sweep(const design_result& d, const design_extras& x, const sweep_range& full) {
  const double F = d.inputs.F;
  double low = F;
  double high = F;
  for (const std::optional<band_edges>& b : {x.exact_U, x.exact_I, x.exact_S11}) {
    if (!b) continue;
    low = std::min(low, b->low);
    high = std::max(high, b->high);
  }
  const double margin = high > low ? high - low : 0.1 * F;
  return {std::max(full.start, low - margin), std::min(full.stop, high + margin), 401};
}

// A copy owned by JavaScript.
val float64_array(const std::vector<double>& v) {
  return val::global("Float64Array").new_(val(emscripten::typed_memory_view(v.size(), v.data())));
}

val curves_object(const design_result& d, const sweep_range& sweep) {
  std::vector<double> f(static_cast<std::size_t>(sweep.points));
  for (int i = 0; i < sweep.points; ++i) f[i] = sweep_frequency(sweep, i);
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
  const sweep_range full = default_sweep(d.inputs.F);
  val o = val::object();
  o.set("full", curves_object(d, full));
  o.set("detail", curves_object(d, detail_sweep(d, x, full)));
  return o;
}

}  // namespace pinet::web

#include "plot_sweep.h"

#include <vector>

#include "pinet/curves.h"

namespace pinet::web {

namespace {

using emscripten::val;

constexpr int kPoints = 1001;

// The frequencies of the sweep, Hz: start + i*step, the last one exactly
// stop.
std::vector<double> sweep_frequencies(double start, double stop, int points) {
  std::vector<double> f(static_cast<std::size_t>(points));
  const double step = (stop - start) / (points - 1);
  for (int i = 0; i < points; ++i) f[i] = start + i * step;
  f.back() = stop;
  return f;
}

// A copy owned by JavaScript.
val float64_array(const std::vector<double>& v) {
  return val::global("Float64Array").new_(val(emscripten::typed_memory_view(v.size(), v.data())));
}

}  // namespace

val plot_sweep(const design_result& d) {
  const double F = d.inputs.F;
  const std::vector<double> f = sweep_frequencies(0.1 * F, 3.5 * F, kPoints);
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

}  // namespace pinet::web

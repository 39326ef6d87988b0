#include "sweeps/exact_bands.h"

#include <cmath>

#include "pinet/response.h"
#include "pipeline.h"
#include "sweeps/band_around.h"
#include "sweeps/response_peak.h"
#include "sweeps/subpolosa.h"

namespace pinet {

namespace {

constexpr double kResponseBand = 1;  // dB
constexpr double kS11Band = 0.1;

// The range and step of a sweep grid up to upper.
search_range grid_range(double F, double low, double upper) {
  return {low, upper, subpolosa::delta(F, kGridOrigin, upper).df};
}

search_range response_range(const design_result& d) {
  return grid_range(d.inputs.F, kGridOrigin, response_upper_edge(d.inputs.F, d.Qn1));
}

bool within_1db(double u, double reference) {
  return std::abs(20 * std::log10(u / reference)) <= kResponseBand;
}

}  // namespace

std::optional<band_edges> exact_band_U(const design_result& d) {
  const double reference = abs(d.Uout);
  return band_around(d.inputs.F, response_range(d), [&](double f) {
    return within_1db(abs(response_at(d, f).V_load), reference);
  });
}

std::optional<band_edges> exact_band_I(const design_result& d) {
  const double rs = 10 * d.inputs.Rin;
  const auto load_voltage = [&](double f) { return abs(response_at(d, f, rs).V_load); };
  const search_range range = response_range(d);
  const response_peak peak = peak_of(range, load_voltage);
  return band_around(peak.f, range,
                     [&](double f) { return within_1db(load_voltage(f), peak.value); });
}

std::optional<band_edges> exact_band_S11(const design_result& d) {
  const double F = d.inputs.F;
  return band_around(F, grid_range(F, 0.1 * F, 1.7 * F),
                     [&](double f) { return response_at(d, f).S11 < kS11Band; });
}

}  // namespace pinet

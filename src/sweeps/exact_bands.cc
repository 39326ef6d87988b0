#include "sweeps/exact_bands.h"

#include <cmath>

#include "analysis/network.h"
#include "pinet/response.h"
#include "sweeps/band_around.h"
#include "sweeps/block_bounds.h"
#include "sweeps/levels.h"
#include "sweeps/response_bands.h"
#include "sweeps/response_peak.h"
#include "sweeps/s11_band.h"
#include "sweeps/sweep_blocks.h"
#include "sweeps/sweep_span.h"

namespace pinet {

namespace {

constexpr double kResponseBand = 1;  // dB
constexpr double kS11Band = 0.1;

// The range and step of a sweep grid up to upper; edges to kEdgeTolerance
// of F.
search_range grid_range(double F, double low, double upper) {
  return {low, upper, sweep_grid_for(F, kGridOrigin, upper).df, kEdgeTolerance * F};
}

search_range response_range(const design_result& d) {
  return grid_range(d.inputs.F, kGridOrigin, response_upper_edge(d.inputs.F, d.synthesis.Qn1));
}

// The walks test their points a block at a time through the sweeps' vector
// kernels and early decisions (sweeps/levels.h), which decide each point as
// its exact level or magnitude would; the bisections take the same test one
// point at a time.

// Load voltage within 1 dB of reference, E behind rs.
block_test within_1db_of(const design_result& d, double rs, double reference) {
  return [v = element_values_of(d), e = d.match.E, rs, Rload = d.inputs.Rload,
          screen = response_screen(reference * reference),
          reference](const double* f, int n, bool* in) {
    side_block sides;
    double m2[kSweepBlock];
    const lane_kernels& k = widest_kernels();
    k.input_sides(v, f, n, Rload, sides);
    k.load_voltages_squared(sides, n, squared_magnitude(e), rs, Rload, m2);
    for (int j = 0; j < n; ++j) {
      in[j] = screen.level(m2[j], [&] {
        return response_level(reference / abs(drive(sides.at(j), e, rs, Rload).V_load));
      }) <= kResponseBand;
    }
  };
}

// Whether a bound proves every point between lo and hi within 1 dB of
// reference, as within_1db_of would decide it: near 0 dB by the exact level,
// elsewhere by the stand-in. None on the full walk.
stretch_test bound_within_1db_of(const design_result& d, double rs, double reference,
                                 const walk_plan& plan) {
  if (plan.walk == sweep_walk::full) return {};
  return [v = element_values_of(d), e2 = squared_magnitude(d.match.E), rs, Rload = d.inputs.Rload,
          screen = response_screen(reference * reference)](double lo, double hi) {
    const span m2 = bound_load_voltage_squared(bound_input_sides(v, lo, hi, Rload), e2, rs, Rload);
    return response_within_1db_over(m2, screen);
  };
}

}  // namespace

std::optional<band_edges> exact_band_U(const design_result& d, const walk_plan& plan) {
  const double reference = abs(d.match.V_load);
  return band_around_blocks(d.inputs.F, response_range(d),
                            within_1db_of(d, d.inputs.Rin, reference),
                            bound_within_1db_of(d, d.inputs.Rin, reference, plan));
}

std::optional<band_edges> exact_band_I(const design_result& d, const peak_walk& walked,
                                       const walk_plan& plan) {
  const double rs = 10 * d.inputs.Rin;
  const search_range range = response_range(d);
  const response_peak peak =
      load_voltage_peak(element_values_of(d), d.match.E, rs, d.inputs.Rload, range, walked, plan);
  return band_around_blocks(peak.f, range, within_1db_of(d, rs, peak.value),
                            bound_within_1db_of(d, rs, peak.value, plan));
}

std::optional<band_edges> exact_band_S11(const design_result& d, const walk_plan& plan) {
  const double F = d.inputs.F;
  const frequency_span s11 = s11_sweep_span(F);
  const element_values v = element_values_of(d);
  const double Rin = d.inputs.Rin, Rload = d.inputs.Rload;
  const s11_screen screen(kS11Band);
  stretch_test below_level;
  if (plan.walk == sweep_walk::skipping) {
    below_level = [&](double lo, double hi) {
      return s11_stand_in_over(bound_input_sides(v, lo, hi, Rload, side_use::reflection), screen,
                               Rin) == s11_screen::kBelow;
    };
  }
  return band_around_blocks(
      F, grid_range(F, s11.lower, s11.upper),
      [&](const double* f, int n, bool* in) {
        side_block sides;
        widest_kernels().input_sides(v, f, n, Rload, sides);
        for (int j = 0; j < n; ++j) {
          in[j] = screen.magnitude(cplx{sides.zin_re[j], sides.zin_im[j]}, Rin) < kS11Band;
        }
      },
      below_level);
}

}  // namespace pinet

#include "pinet/extras.h"

#include "analysis/harmonic_suppression.h"
#include "analysis/input_match.h"
#include "analysis/peak_voltages.h"
#include "design/extras.h"
#include "sweeps/exact_bands.h"

namespace pinet {

namespace {

// Above this S11 at F the network does not match Rin.
constexpr double kMismatchS11 = 0.05;

}  // namespace

design_extras extras(const design_result& d) {
  return extras_after_walk(d, {});
}

design_extras extras_after_walk(const design_result& d, const peak_walk& I_walk,
                                const walk_plan& plan) {
  design_extras x;
  x.peak_voltage = peak_voltages(d);
  const input_match match = input_match_of(d.match.S11);
  x.SWR = match.SWR;
  x.return_loss_dB = match.return_loss_dB;
  x.KF3_U = harmonic_suppression(d, 3, d.inputs.Rin);
  x.KF3_I = harmonic_suppression(d, 3, 10 * d.inputs.Rin);
  x.exact_U = exact_band_U(d, plan);
  x.exact_I = exact_band_I(d, I_walk, plan);
  x.exact_S11 = exact_band_S11(d, plan);

  if (d.synthesis.Qn1_raised) x.warnings.push_back(warning::qn1_raised);
  if (d.match.S11 > kMismatchS11) x.warnings.push_back(warning::input_mismatch);
  if (!x.exact_U) x.warnings.push_back(warning::no_band_U);
  if (!x.exact_I) x.warnings.push_back(warning::no_band_I);
  if (!x.exact_S11) x.warnings.push_back(warning::no_band_S11);
  return x;
}

}  // namespace pinet

#include "pinet/as_built.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "design/pipeline.h"
#include "parts/analysis_at_f.h"
#include "synthesis/constants.h"

namespace pinet {

namespace {

void require_positive(const std::optional<double>& value, const char* name) {
  if (value && !(std::isfinite(*value) && *value > 0)) {
    std::string message = name;
    message += " must be a positive number";
    throw std::invalid_argument(message);
  }
}

// A capacitor as chosen: by hand, from the series, or the design's.
standard_capacitor capacitor_chosen(double designed, const std::optional<double>& given,
                                    const parts_choice& choice) {
  if (given) return {*given, {*given}};
  if (choice.series) return standard_capacitor_for(designed, *choice.series, choice.pick);
  return {designed, {designed}};
}

// Whether the analysis at F gives figures a network can have: values by
// hand far beyond any design's (1e300 F) carry it past the range of a
// double, into infinities and NaN.
bool analysed_sanely(const design_result& r, double Pin) {
  if (!(Pin > 0 && std::isfinite(Pin))) return false;
  if (!(r.power.efficiency > 0 && r.power.efficiency <= 100)) return false;
  if (!(r.match.S11 >= 0 && r.match.S11 <= 1)) return false;
  for (const element_stress& s : r.stresses) {
    if (!std::isfinite(s.current) || !std::isfinite(s.reactive) || !(s.loss >= 0)) return false;
  }
  return std::isfinite(r.power.loss) && std::isfinite(r.power.Pout) && r.power.Pout > 0;
}

}  // namespace

design_result with_values(const design_result& design, const pi_l_elements& values) {
  design_result r = design;
  const double w = kTwoPi * design.inputs.F;
  // An unchanged element keeps the design's reactance: the one computed back
  // from its value may differ in the last bit.
  if (values.C1 != design.elements.C1) r.synthesis.XC1 = 1 / (w * values.C1);
  if (values.C2 != design.elements.C2) r.synthesis.XC2 = 1 / (w * values.C2);
  if (values.L1 != design.elements.L1) r.synthesis.XL1 = w * values.L1;
  if (values.L2 != design.elements.L2) r.synthesis.XL2 = w * values.L2;
  r.elements = values;
  return r;
}

double analyse_network_at_f(design_result& r, const cplx& E) {
  analyse_at_f(r, E);
  const cplx i_in = E / (cplx{r.inputs.Rin, 0.0} + r.match.Zin);
  const double Pin = (r.match.V_in * conj(i_in)).re;
  const element_stresses& st = r.stresses;
  using enum element_index;
  r.power.loss = st[C1].loss + st[L1].loss + st[C2].loss + st[L2].loss;
  const cplx v = r.match.V_load;
  r.power.Pout = (v.re * v.re + v.im * v.im) / r.inputs.Rload;
  r.power.efficiency = 100 * r.power.Pout / Pin;
  return Pin;
}

as_built_network as_built(const design_result& design, const parts_choice& choice) {
  require_positive(choice.C1, "C1");
  require_positive(choice.C2, "C2");
  require_positive(choice.L1, "L1");
  require_positive(choice.L2, "L2");
  as_built_network n;
  const standard_capacitor c1 = capacitor_chosen(design.elements.C1, choice.C1, choice);
  const standard_capacitor c2 = capacitor_chosen(design.elements.C2, choice.C2, choice);
  n.C1_parts = c1.parts;
  n.C2_parts = c2.parts;
  const pi_l_elements values{c1.value, choice.L1.value_or(design.elements.L1), c2.value,
                             choice.L2.value_or(design.elements.L2)};
  n.result = with_values(design, values);
  n.Pin = analyse_network_at_f(n.result, design.match.E);
  if (!analysed_sanely(n.result, n.Pin)) {
    throw std::invalid_argument(
        "the parts given make a network beyond the range of the calculation: its figures at F "
        "are not finite");
  }
  run_sweeps(n.result, widest_kernels());
  n.extras = extras(n.result);
  return n;
}

}  // namespace pinet

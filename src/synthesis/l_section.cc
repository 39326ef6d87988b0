#include "synthesis/l_section.h"

#include "synthesis/constants.h"

namespace pinet {

l_section_problem l_section_start(const design_state& s) {
  return {{s.Rload * s.Qn2, -(s.Rmid / s.Qn2)}, {s.Rmid, 0, s.Rload, 0, s.Q02, kCapacitorQ}};
}

sub_newton::newton_trace synthesize_l_section(design_state& s) {
  l_section_problem p = l_section_start(s);
  const sub_newton::newton_trace trace = sub_newton::newton(2, p.x.data(), p.params.data());
  s.XL2 = p.x[0];
  s.XC2L = -p.x[1];
  // The Pi section's output capacitor and the L section's shunt capacitor
  // are one component at the middle node.
  s.XC2 = s.XC2 * s.XC2L / (s.XC2 + s.XC2L);
  s.C2 = 1 / (s.XC2 * (s.F * kTwoPi));
  s.L2 = s.XL2 / (s.F * kTwoPi);
  return trace;
}

}  // namespace pinet

#include "synthesis/l_section.h"

#include "synthesis/constants.h"

namespace pinet {

l_section_problem l_section_start(const design_inputs& in, double Rmid) {
  return {{in.Rload * in.Qn2, -(Rmid / in.Qn2)}, {Rmid, 0, in.Rload, 0, in.Q02, kCapacitorQ}};
}

l_section synthesize_l_section(const design_inputs& in, const pi_section& pi) {
  l_section_problem p = l_section_start(in, pi.Rmid);
  l_section l;
  l.trace = newton_l_section(p.x, p.params);
  l.XL2 = p.x[0];
  l.XC2L = -p.x[1];
  // The Pi section's output capacitor and the L section's shunt capacitor
  // are one component at the middle node.
  const double xc2pi = pi.elements.XC2;
  l.XC2 = xc2pi * l.XC2L / (xc2pi + l.XC2L);
  l.C2 = 1 / (l.XC2 * (in.F * kTwoPi));
  l.L2 = l.XL2 / (in.F * kTwoPi);
  return l;
}

}  // namespace pinet

#include "synthesis/pi_section.h"

#include "synthesis/calc.h"

namespace pinet {

void synthesize_pi_section(design_state& s) {
  s.k = 1 - s.Qn1 / s.Q01;
  s.Rmid = s.Rload * (1 + s.Qn2 * s.Qn2);
  s.Qcrit = calc::qkritich(s.Rin, s.Rmid, s.k);
  const double qcrit = s.Qcrit;
  if (s.Qn1 < 1.1 * qcrit) s.Qn1 = 1.11 * qcrit;
  const double ratio = s.Rin / s.Rmid;
  calc::element2(s.Rin, s.Rmid, s.k, ratio, s.Qn1, s.F, s.C1, s.C2, s.L1, s.XC1, s.XC2, s.XL1);
}

}  // namespace pinet

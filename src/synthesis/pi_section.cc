#include "synthesis/pi_section.h"

namespace pinet {

namespace {

// A loaded Q below kRaiseBelow times the critical Q is raised to kRaisedTo
// times it. Raised a little above the threshold, it is never raised again
// when the next pass (menu choice 1) starts from it.
constexpr double kRaiseBelow = 1.1;
constexpr double kRaisedTo = 1.11;

}  // namespace

pi_section synthesize_pi_section(const design_inputs& in) {
  pi_section p;
  p.k = 1 - in.Qn1 / in.Q01;
  p.Rmid = in.Rload * (1 + in.Qn2 * in.Qn2);
  p.Qcrit = critical_q(in.Rin, p.Rmid, p.k);
  const double qcrit = p.Qcrit;
  p.raised = in.Qn1 < kRaiseBelow * qcrit;
  p.Qn1 = p.raised ? kRaisedTo * qcrit : in.Qn1;
  const double ratio = in.Rin / p.Rmid;
  p.elements = pi_reactances({in.Rin, p.Rmid, p.k, ratio, p.Qn1, in.F});
  return p;
}

}  // namespace pinet

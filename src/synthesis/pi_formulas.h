// Pi section formulas: critical Q and the three Pi section elements.
#pragma once

namespace pinet {

// Critical loaded Q of a Pi section between r1 and r2 with loss factor k,
// in single precision; never below 1.
// The method's name: qkritich.
float critical_q(double r1, double r2, double k);

// What pi_reactances needs: the Pi section presents Rin at F with the fraction k
// of the power reaching Rmid; ratio is Rin/Rmid.
struct pi_problem {
  double Rin, Rmid, k, ratio, Qn1, F;
};

// The Pi section C1-L1-C2pi, in F, H and ohms (positive magnitudes).
struct pi_elements {
  double C1, C2, L1, XC1, XC2, XL1;
};

// The method's name: element2.
pi_elements pi_reactances(const pi_problem& p);

}  // namespace pinet

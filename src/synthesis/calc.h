// Pi section formulas: critical Q and the three Pi section elements.
#pragma once

namespace pinet::calc {

// Critical loaded Q of a Pi section between r1 and r2 with loss factor k,
// in single precision; never below 1.
float qkritich(const double& r1, const double& r2, const double& k);

// The Pi section C1-L1-C2pi that presents Rin at F with the fraction k of the
// power reaching Rmid. Outputs in F, H and ohms (positive magnitudes).
void element2(const double& Rin, const double& Rmid, const double& k, const double& ratio,
              const double& Qn1, const double& F, double& C1, double& C2, double& L1, double& XC1,
              double& XC2, double& XL1);

}  // namespace pinet::calc

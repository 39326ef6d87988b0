// Analysis of the finished network at the operating frequency and its second
// harmonic.
#pragma once

#include "pinet/complex.h"
#include "design_state.h"

namespace pinet::sub1 {

// Input impedance at F, and the reflection at the input against Rin and at
// the output against Rload with the input terminated in Rin.
void s11s22(const double& Q01, const double& Q02, const double& XC1, const double& XC2,
            const double& XL1, const double& XL2, const double& Rin, const double& Rload,
            double& S11, double& S22, cplx& Zin);

// Second-harmonic figure with the source resistance 10*Rin, in dB.
void garmonica1(const double& Rin, const double& Rload, const double& XC1, const double& XC2,
                const double& XL1, const double& XL2, const double& Q01, const double& Q02,
                const cplx& E, double& KF_I);

// Second-harmonic figure with the source resistance Rin, the load voltage at
// F and the current, reactive power and loss of each element.
void garmonica2(const double& Rin, const double& Rload, const double& XC1, const double& XC2,
                const double& XL1, const double& XL2, const double& Q01, const double& Q02,
                const cplx& E, double& KF_U, cplx& Uout, element_stresses& stresses);

}  // namespace pinet::sub1

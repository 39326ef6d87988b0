// Analysis of the finished network at the operating frequency and its second
// harmonic.
#pragma once

#include "analysis/network.h"
#include "pinet/complex.h"
#include "pinet/result.h"

namespace pinet {

struct port_reflection {
  cplx Zin;  // input impedance at F
  double S11;
  double S22;
};

// Input impedance at F, and the reflection at the input against Rin and at
// the output against Rload with the input terminated in Rin.
// The method's name: sub1::s11s22.
port_reflection port_reflections(const network_at_f& x, const terminations& t);

// Second-harmonic figure with the source resistance 10*Rin, in dB.
// The method's name: sub1::garmonica1.
double second_harmonic_I(const network_at_f& x, const terminations& t, const cplx& E);

struct drive_figures {
  double KF_U;  // dB
  cplx Uout;    // load voltage at F
  element_stresses stresses;
};

// Second-harmonic figure with the source resistance Rin, the load voltage at
// F and the current, reactive power and loss of each element.
// The method's name: sub1::garmonica2.
drive_figures u_drive_figures(const network_at_f& x, const terminations& t, const cplx& E);

}  // namespace pinet

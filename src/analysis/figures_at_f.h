// Analysis of the finished network at the operating frequency and its second
// harmonic, driven as pinet/result.h describes: the U drive (E behind Rin)
// and the I drive (E behind 10*Rin).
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

// KF-I: the second-harmonic suppression of the I drive,
// 20*log10(|V_load(F)|/|V_load(2F)|), in dB. The load voltages, their ratio and
// its logarithm are held in single precision.
// The method's name: sub1::garmonica1.
double second_harmonic_I(const network_at_f& x, const terminations& t, const cplx& E);

// The figures of the U drive.
struct drive_figures {
  double KF_U;                // second-harmonic suppression, dB
  cplx V_load;                // load voltage at F
  element_stresses stresses;  // at F
};

// The U drive: KF-U (its ratio and logarithm in double precision), the load
// voltage at F and the current, reactive power and loss of each element at F.
// The method's name: sub1::garmonica2.
drive_figures u_drive_figures(const network_at_f& x, const terminations& t, const cplx& E);

}  // namespace pinet

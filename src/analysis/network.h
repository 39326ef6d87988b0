// The model of the network and its lossy elements, shared by every analysis
// and sweep: C1 across the input, L1 in series, C2 across the middle node,
// L2 in series to the load. Each element is its reactance in series with a
// loss resistance of the reactance's magnitude over the element's Q.
#pragma once

#include "analysis/complex.h"

namespace pinet {

struct element_impedances {
  cplx C1, L1, C2, L2;
};

// At harmonic n of the operating frequency, from the reactances at F.
element_impedances elements_at_harmonic(double XC1, double XC2, double XL1, double XL2, double Q01,
                                        double Q02, double n);

// The element values in F and H with the coils' unloaded Qs.
struct element_values {
  double C1, C2, L1, L2, Q01, Q02;
};

// At a swept frequency f.
element_impedances elements_at_frequency(const element_values& v, double f);

// The input impedance, built from the load end; every analysis keeps the
// intermediate branches.
struct input_side {
  cplx Za;   // load plus L2
  cplx Zb;   // Za across C2
  cplx Zc;   // Zb plus L1
  cplx Zin;  // Zc across C1
};

input_side build_input_side(const element_impedances& z, double Rload);

// The network driven by the EMF e behind the source resistance rs.
struct driven_network {
  cplx V1;     // input node, across C1
  cplx IL1;    // through L1
  cplx V2;     // middle node, across C2
  cplx IL2;    // through L2 and the load
  cplx Uload;  // across the load
};

driven_network drive(const input_side& side, cplx e, double rs, double Rload);

// Load voltage at the swept frequency f, driven by e behind rs.
cplx load_voltage(const element_values& v, double f, cplx e, double rs, double Rload);

}  // namespace pinet

// The model of the network and its lossy elements, shared by every analysis
// and sweep: C1 across the input, L1 in series, C2 across the middle node,
// L2 in series to the load. Each element is its reactance in series with a
// loss resistance of the reactance's magnitude over the element's Q.
//
// Everything here is inline: the sweeps evaluate it at tens of thousands of
// points per calculation, and calls across files cost more than the sums.
#pragma once

#include "analysis/impedance.h"
#include "pinet/complex.h"
#include "pinet/result.h"
#include "synthesis/constants.h"

namespace pinet {

struct element_impedances {
  cplx C1, L1, C2, L2;
};

// The finished network at F: the four reactances (positive magnitudes, ohm)
// and the coils' unloaded Qs.
struct network_at_f {
  double XC1, XC2, XL1, XL2, Q01, Q02;
};

// The resistances at the two ports.
struct terminations {
  double Rin, Rload;
};

// At harmonic n of the operating frequency, from the reactances at F.
inline element_impedances elements_at_harmonic(const network_at_f& x, double n) {
  return {{(x.XC1 / n) / kCapacitorQ, -(x.XC1 / n)},
          {n * x.XL1 / x.Q01, n * x.XL1},
          {(x.XC2 / n) / kCapacitorQ, -(x.XC2 / n)},
          {n * x.XL2 / x.Q02, n * x.XL2}};
}

// The element values in F and H with the coils' unloaded Qs.
struct element_values {
  double C1, C2, L1, L2, Q01, Q02;
};

// Those of a finished design.
inline element_values element_values_of(const design_result& d) {
  return {d.elements.C1, d.elements.C2, d.elements.L1, d.elements.L2, d.inputs.Q01, d.inputs.Q02};
}

// At a swept frequency f.
inline element_impedances elements_at_frequency(const element_values& v, double f) {
  const double w = kTwoPi * f;
  const double xc1 = 1 / (w * v.C1);
  const double xc2 = 1 / (w * v.C2);
  const double xl1 = w * v.L1;
  const double xl2 = w * v.L2;
  return {
      {xc1 / kCapacitorQ, -xc1},
      {xl1 / v.Q01, xl1},
      {xc2 / kCapacitorQ, -xc2},
      {xl2 / v.Q02, xl2},
  };
}

// The input impedance, built from the load end; every analysis keeps the
// intermediate branches.
struct input_side {
  cplx Za;   // load plus L2
  cplx Zb;   // Za across C2
  cplx Zc;   // Zb plus L1
  cplx Zin;  // Zc across C1
};

// Into any load: a resistance with a safety choke across it.
inline input_side build_input_side(const element_impedances& z, cplx Zload) {
  input_side s;
  s.Za = Zload + z.L2;
  s.Zb = parallel_rounded_to_single(s.Za, z.C2);
  s.Zc = s.Zb + z.L1;
  s.Zin = parallel_rounded_to_single(s.Zc, z.C1);
  return s;
}

inline input_side build_input_side(const element_impedances& z, double Rload) {
  return build_input_side(z, cplx{Rload, 0.0});
}

// The network driven by the EMF e behind the source resistance rs.
struct driven_network {
  cplx V1;      // input node, across C1
  cplx IL1;     // through L1
  cplx V2;      // middle node, across C2
  cplx IL2;     // through L2 and the load
  cplx V_load;  // across the load
};

// Into any load, as build_input_side.
inline driven_network drive(const input_side& side, cplx e, double rs, cplx Zload) {
  driven_network d;
  const cplx i1 = e / (cplx{rs, 0.0} + side.Zin);
  d.V1 = i1 * side.Zin;
  d.IL1 = d.V1 / side.Zc;
  d.V2 = d.IL1 * side.Zb;
  d.IL2 = d.V2 / side.Za;
  d.V_load = d.IL2 * Zload;
  return d;
}

inline driven_network drive(const input_side& side, cplx e, double rs, double Rload) {
  return drive(side, e, rs, cplx{Rload, 0.0});
}

}  // namespace pinet

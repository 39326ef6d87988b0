#include "analysis/network.h"

#include "analysis/sub.h"
#include "synthesis/constants.h"

namespace pinet {

element_impedances elements_at_harmonic(double XC1, double XC2, double XL1, double XL2, double Q01,
                                        double Q02, double n) {
  return {{(XC1 / n) / kCapacitorQ, -(XC1 / n)},
          {n * XL1 / Q01, n * XL1},
          {(XC2 / n) / kCapacitorQ, -(XC2 / n)},
          {n * XL2 / Q02, n * XL2}};
}

element_impedances elements_at_frequency(const element_values& v, double f) {
  const double w = kTwoPi * f;
  const double xc1 = 1 / (w * v.C1);
  const double xc2 = 1 / (w * v.C2);
  const double xl1 = w * v.L1;
  const double xl2 = w * v.L2;
  return {{xc1 / kCapacitorQ, -xc1},
          {xl1 / v.Q01, xl1},
          {xc2 / kCapacitorQ, -xc2},
          {xl2 / v.Q02, xl2}};
}

input_side build_input_side(const element_impedances& z, double Rload) {
  input_side s;
  s.Za = cplx{Rload, 0.0} + z.L2;
  s.Zb = sub::parall(s.Za, z.C2);
  s.Zc = s.Zb + z.L1;
  s.Zin = sub::parall(s.Zc, z.C1);
  return s;
}

driven_network drive(const input_side& side, cplx e, double rs, double Rload) {
  driven_network d;
  const cplx i1 = e / (cplx{rs, 0.0} + side.Zin);
  d.V1 = i1 * side.Zin;
  d.IL1 = d.V1 / side.Zc;
  d.V2 = d.IL1 * side.Zb;
  d.IL2 = d.V2 / side.Za;
  d.Uload = d.IL2 * cplx{Rload, 0.0};
  return d;
}

cplx load_voltage(const element_values& v, double f, cplx e, double rs, double Rload) {
  return drive(build_input_side(elements_at_frequency(v, f), Rload), e, rs, Rload).Uload;
}

}  // namespace pinet

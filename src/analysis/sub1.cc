#include "analysis/sub1.h"

#include <cmath>

#include "analysis/network.h"
#include "analysis/sub.h"

namespace pinet::sub1 {

void s11s22(const double& Q01, const double& Q02, const double& XC1, const double& XC2,
            const double& XL1, const double& XL2, const double& Rin, const double& Rload,
            double& S11, double& S22, cplx& Zin) {
  const element_impedances z = elements_at_harmonic(XC1, XC2, XL1, XL2, Q01, Q02, 1);
  Zin = build_input_side(z, Rload).Zin;
  sub::s11sub(Zin, cplx{Rin, 0.0}, S11);

  // The output side, with the amplifier replaced by Rin.
  const cplx zd = sub::parall(cplx{Rin, 0.0}, z.C1);
  const cplx ze = zd + z.L1;
  const cplx zf = sub::parall(ze, z.C2);
  const cplx zout = zf + z.L2;
  sub::s11sub(zout, cplx{Rload, 0.0}, S22);
}

namespace {

// Solution at harmonic n when the network is driven by e behind rs.
driven_network drive_at_harmonic(double n, double rs, double Rload, double XC1, double XC2,
                                 double XL1, double XL2, double Q01, double Q02, cplx e,
                                 element_impedances* z_out = nullptr) {
  const element_impedances z = elements_at_harmonic(XC1, XC2, XL1, XL2, Q01, Q02, n);
  if (z_out) *z_out = z;
  return drive(build_input_side(z, Rload), e, rs, Rload);
}

element_stress stress(cplx v, cplx i) {
  const cplx s = v * conj(i);
  return {abs(i), s.im, s.re};
}

}  // namespace

void garmonica1(const double& Rin, const double& Rload, const double& XC1, const double& XC2,
                const double& XL1, const double& XL2, const double& Q01, const double& Q02,
                const cplx& E, double& KF_I) {
  const double rs = 10 * Rin;
  // The two load voltages are held, and their ratio, magnitude and logarithm
  // formed, in single precision, as in the figures users compare against.
  const cplx_f u1 =
      to_single(drive_at_harmonic(1, rs, Rload, XC1, XC2, XL1, XL2, Q01, Q02, E).Uload);
  const cplx_f u2 =
      to_single(drive_at_harmonic(2, rs, Rload, XC1, XC2, XL1, XL2, Q01, Q02, E).Uload);
  const float level = std::log10(abs(u1 / u2));
  KF_I = 20.0 * static_cast<double>(level);
}

void garmonica2(const double& Rin, const double& Rload, const double& XC1, const double& XC2,
                const double& XL1, const double& XL2, const double& Q01, const double& Q02,
                const cplx& E, double& KF_U, cplx& Uout, element_stresses& stresses) {
  element_impedances z;
  const driven_network d1 = drive_at_harmonic(1, Rin, Rload, XC1, XC2, XL1, XL2, Q01, Q02, E, &z);
  const driven_network d2 = drive_at_harmonic(2, Rin, Rload, XC1, XC2, XL1, XL2, Q01, Q02, E);

  stresses[kC1] = stress(d1.V1, d1.V1 / z.C1);
  stresses[kL1] = stress(z.L1 * d1.IL1, d1.IL1);
  stresses[kC2] = stress(d1.V2, d1.V2 / z.C2);
  stresses[kL2] = stress(z.L2 * d1.IL2, d1.IL2);
  Uout = d1.Uload;
  KF_U = 20 * std::log10(abs(d1.Uload / d2.Uload));
}

}  // namespace pinet::sub1

#include "analysis/figures_at_f.h"

#include <cmath>

#include "analysis/impedance.h"
#include "analysis/single_precision.h"

namespace pinet {

port_reflection port_reflections(const network_at_f& x, const terminations& t) {
  const element_impedances z = elements_at_harmonic(x, 1);
  port_reflection r;
  r.Zin = build_input_side(z, t.Rload).Zin;
  r.S11 = reflection_magnitude(r.Zin, cplx{t.Rin, 0.0});

  // The output side, with the amplifier replaced by Rin.
  const cplx zd = parallel_rounded_to_single(cplx{t.Rin, 0.0}, z.C1);
  const cplx ze = zd + z.L1;
  const cplx zf = parallel_rounded_to_single(ze, z.C2);
  const cplx zout = zf + z.L2;
  r.S22 = reflection_magnitude(zout, cplx{t.Rload, 0.0});
  return r;
}

namespace {

// Solution at harmonic n when the network is driven by e behind rs.
driven_network drive_at_harmonic(const network_at_f& x, double n, double rs, double Rload, cplx e) {
  return drive(build_input_side(elements_at_harmonic(x, n), Rload), e, rs, Rload);
}

element_stress stress(cplx v, cplx i) {
  const cplx s = v * conj(i);
  return {abs(i), s.im, s.re};
}

}  // namespace

double second_harmonic_I(const network_at_f& x, const terminations& t, const cplx& E) {
  const double rs = 10 * t.Rin;
  // The two load voltages are held, and their ratio, magnitude and logarithm
  // formed, in single precision, as in the figures users compare against.
  const cplx_f u1 = to_single(drive_at_harmonic(x, 1, rs, t.Rload, E).V_load);
  const cplx_f u2 = to_single(drive_at_harmonic(x, 2, rs, t.Rload, E).V_load);
  const float level = std::log10(abs(u1 / u2));
  return 20.0 * static_cast<double>(level);
}

drive_figures u_drive_figures(const network_at_f& x, const terminations& t, const cplx& E) {
  using enum element_index;
  const element_impedances z = elements_at_harmonic(x, 1);
  const driven_network d1 = drive(build_input_side(z, t.Rload), E, t.Rin, t.Rload);
  const driven_network d2 = drive_at_harmonic(x, 2, t.Rin, t.Rload, E);

  drive_figures h;
  h.stresses[C1] = stress(d1.V1, d1.V1 / z.C1);
  h.stresses[L1] = stress(z.L1 * d1.IL1, d1.IL1);
  h.stresses[C2] = stress(d1.V2, d1.V2 / z.C2);
  h.stresses[L2] = stress(z.L2 * d1.IL2, d1.IL2);
  h.V_load = d1.V_load;
  h.KF_U = 20 * std::log10(abs(d1.V_load / d2.V_load));
  return h;
}

}  // namespace pinet

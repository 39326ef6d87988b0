#include "pipeline.h"

#include "analysis/sub.h"
#include "analysis/sub1.h"
#include "sweeps/modpolosa_s11.h"
#include "sweeps/subpolosa.h"
#include "synthesis/l_section.h"
#include "synthesis/pi_section.h"

namespace pinet {

double response_upper_edge(double F, double Qn1) {
  return Qn1 < 5.1 ? 1.5 * F : 1.3 * F;
}

namespace {

void run_sweeps(design_state& s) {
  double df = 0;
  int K = 0;
  subpolosa::delta(s.F, kGridOrigin, response_upper_edge(s.F, s.Qn1), df, K);
  subpolosa::fpolosa1(s.C1, s.C2, s.L1, s.L2, s.E, s.Rin, s.Rload, s.Q01, s.Q02, kGridOrigin, df, K,
                      s.band_I);
  subpolosa::fpolosa2(s.C1, s.C2, s.L1, s.L2, s.E, s.Rin, s.Rload, s.Q01, s.Q02, kGridOrigin, df,
                      s.Uout, K, s.band_U);

  const double upper = 1.7 * s.F;
  const double lower = 0.1 * s.F;
  subpolosa::delta(s.F, kGridOrigin, upper, df, K);
  const int n = subpolosa::reflection_point_count(lower, upper, K);
  // A sweep that finds no S11 band leaves the width alone; it must then show
  // 0, not the width of an earlier design.
  s.band_S11 = 0;
  modpolosa_s11::polosas11(s.Q01, s.Q02, s.C1, s.C2, s.L1, s.L2, lower, df, n, s.Rin, s.Rload,
                           s.band_S11);
}

void derive_figures(design_state& s) {
  s.total_loss =
      s.stresses[kC1].loss + s.stresses[kL1].loss + s.stresses[kC2].loss + s.stresses[kL2].loss;
  s.Pout = s.Pin - s.total_loss;
  s.efficiency = 100 * s.Pout / s.Pin;
  s.C1 *= 1000000000000.0;
  s.C2 *= 1000000000000.0;
  s.L1 *= 1000000.0;
  s.L2 *= 1000000.0;
  s.band_U *= 0.001;
  s.band_I *= 0.001;
  s.U_abs = abs(s.U);
  s.Uout_abs = abs(s.Uout);
}

}  // namespace

void synthesize_and_analyse(design_state& s) {
  synthesize_pi_section(s);
  synthesize_l_section(s);
  sub1::s11s22(s.Q01, s.Q02, s.XC1, s.XC2, s.XL1, s.XL2, s.Rin, s.Rload, s.S11, s.S22, s.Zin);
  sub::uvhoda(s.Rin, s.Pin, s.Zin, s.E, s.U);
  sub1::garmonica1(s.Rin, s.Rload, s.XC1, s.XC2, s.XL1, s.XL2, s.Q01, s.Q02, s.E, s.KF_I);
  sub1::garmonica2(s.Rin, s.Rload, s.XC1, s.XC2, s.XL1, s.XL2, s.Q01, s.Q02, s.E, s.KF_U, s.Uout,
                   s.stresses);
}

void run_calculation(design_state& s) {
  synthesize_and_analyse(s);
  run_sweeps(s);
  derive_figures(s);
}

}  // namespace pinet

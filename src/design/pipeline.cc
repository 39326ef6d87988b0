#include "design/pipeline.h"

#include "analysis/figures_at_f.h"
#include "analysis/network.h"
#include "analysis/source.h"
#include "sweeps/response_bands.h"
#include "sweeps/s11_band.h"
#include "synthesis/l_section.h"
#include "synthesis/pi_section.h"

namespace pinet {

design_result synthesize_and_analyse(const design_inputs& in) {
  design_result r;
  r.inputs = in;
  r.synthesis.Qn2max = qn2_max(in.Rin, in.Rload);

  const pi_section pi = synthesize_pi_section(in);
  r.synthesis.k = pi.k;
  r.synthesis.Rmid = pi.Rmid;
  r.synthesis.Qcrit = pi.Qcrit;
  r.synthesis.Qn1 = pi.Qn1;
  r.synthesis.Qn1_raised = pi.raised;
  r.synthesis.XC1 = pi.elements.XC1;
  r.synthesis.XL1 = pi.elements.XL1;
  r.elements.C1 = pi.elements.C1;
  r.elements.L1 = pi.elements.L1;

  const l_section l = synthesize_l_section(in, pi);
  r.synthesis.XL2 = l.XL2;
  r.synthesis.XC2L = l.XC2L;
  r.synthesis.XC2 = l.XC2;
  r.elements.C2 = l.C2;
  r.elements.L2 = l.L2;

  analyse_at_f(r, std::nullopt);
  return r;
}

void analyse_at_f(design_result& r, const std::optional<cplx>& E) {
  const design_inputs& in = r.inputs;
  const network_at_f x{r.synthesis.XC1, r.synthesis.XC2, r.synthesis.XL1,
                       r.synthesis.XL2, in.Q01,          in.Q02};
  const terminations t{in.Rin, in.Rload};
  const port_reflection ports = port_reflections(x, t);
  r.match.Zin = ports.Zin;
  r.match.S11 = ports.S11;
  r.match.S22 = ports.S22;
  if (E) {
    r.match.E = *E;
    r.match.V_in = *E * r.match.Zin / (cplx{in.Rin, 0.0} + r.match.Zin);
  } else {
    const source src = source_from_power(in.Rin, in.Pin, r.match.Zin);
    r.match.E = src.E;
    r.match.V_in = src.V_in;
  }
  r.harmonics.KF_I = second_harmonic_I(x, t, r.match.E);
  const drive_figures h = u_drive_figures(x, t, r.match.E);
  r.harmonics.KF_U = h.KF_U;
  r.match.V_load = h.V_load;
  r.stresses = h.stresses;
}

void run_sweeps(design_result& r, const lane_kernels& k, peak_walk* I_walk, const walk_plan& plan) {
  const double F = r.inputs.F;
  const driven_elements d{element_values_of(r), r.match.E, {r.inputs.Rin, r.inputs.Rload}};
  const sweep_grid response =
      sweep_grid_for(F, kGridOrigin, response_upper_edge(F, r.synthesis.Qn1));
  const response_bandwidths bands = response_bands(d, response, r.match.V_load, k, I_walk, plan);
  r.bands.I = bands.I;
  r.bands.U = bands.U;

  // The reflection sweep takes the step of a grid from the origin, but only
  // its points from the lower end of its span.
  const frequency_span s11 = s11_sweep_span(F);
  const sweep_grid reflection = sweep_grid_for(F, kGridOrigin, s11.upper);
  const int n = reflection_point_count(s11.lower, s11.upper, reflection.K);
  r.bands.S11 = s11_band(d.v, d.t, {s11.lower, reflection.df, n}, k, plan);
}

void derive_figures(design_result& r) {
  const element_stresses& st = r.stresses;
  using enum element_index;
  r.power.loss = st[C1].loss + st[L1].loss + st[C2].loss + st[L2].loss;
  r.power.Pout = r.inputs.Pin - r.power.loss;
  r.power.efficiency = 100 * r.power.Pout / r.inputs.Pin;
}

design_result run_calculation(const design_inputs& in, const lane_kernels& k, peak_walk* I_walk,
                              const walk_plan& plan) {
  design_result r = synthesize_and_analyse(in);
  run_sweeps(r, k, I_walk, plan);
  derive_figures(r);
  return r;
}

}  // namespace pinet

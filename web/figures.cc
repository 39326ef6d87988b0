#include "figures.h"

namespace pinet::web {

namespace {

using emscripten::val;

val inputs_figures(const design_inputs& in) {
  val o = val::object();
  o.set("F_MHz", in.F * 0.000001);
  o.set("Rin_ohm", in.Rin);
  o.set("Rload_ohm", in.Rload);
  o.set("Qn1", in.Qn1);
  o.set("Qn2", in.Qn2);
  o.set("Q01", in.Q01);
  o.set("Q02", in.Q02);
  o.set("Pin_W", in.Pin);
  return o;
}

val element_figures(const design_result& d) {
  const char* const names[4] = {"C1", "L1", "C2", "L2"};  // element_index order
  val elements = val::object();
  for (int i = 0; i < 4; ++i) {
    const element_stress& s = d.stresses[i];
    val e = val::object();
    e.set("current_A", s.current);
    e.set("reactive_VAr", s.reactive);  // signed: negative for a capacitor
    e.set("loss_W", s.loss);
    elements.set(names[i], e);
  }
  return elements;
}

val grid_bandwidths(const design_result& d) {
  val o = val::object();
  o.set("U", d.band_U * 0.001);
  o.set("I", d.band_I * 0.001);
  o.set("S11", d.band_S11 * 0.001);
  return o;
}

}  // namespace

val design_figures(const design_result& d) {
  val o = val::object();
  o.set("inputs", inputs_figures(d.inputs));
  o.set("Qn1_used", d.Qn1);
  o.set("Qn1_raised", d.Qn1_raised);
  o.set("C1_pF", d.C1 * 1000000000000.0);
  o.set("C2_pF", d.C2 * 1000000000000.0);
  o.set("L1_uH", d.L1 * 1000000.0);
  o.set("L2_uH", d.L2 * 1000000.0);
  o.set("Rmid_ohm", d.Rmid);
  o.set("efficiency_pct", d.efficiency);
  o.set("Pout_W", d.Pout);
  o.set("loss_W", d.total_loss);
  o.set("U_in_V", d.U_abs);
  o.set("U_out_V", d.Uout_abs);
  o.set("S11", d.S11);
  o.set("S22", d.S22);
  o.set("KF_U_dB", d.KF_U);
  o.set("KF_I_dB", d.KF_I);
  o.set("elements", element_figures(d));
  o.set("bandwidth_grid_kHz", grid_bandwidths(d));
  return o;
}

}  // namespace pinet::web

#include "figures.h"

#include <optional>
#include <string>

namespace pinet::web {

namespace {

using emscripten::val;

val inputs_figures(const design_inputs& in) {
  val o = val::object();
  // As typed, like pinet-design's JSON: the division gives the typed MHz
  // back where the screen's multiplication by 0.000001 may not.
  o.set("F_MHz", in.F / 1000000);
  o.set("Rin_ohm", in.Rin);
  o.set("Rload_ohm", in.Rload);
  o.set("Qn1", in.Qn1);
  o.set("Qn2", in.Qn2);
  o.set("Q01", in.Q01);
  o.set("Q02", in.Q02);
  o.set("Pin_W", in.Pin);
  return o;
}

val element_figures(const design_result& d, const design_extras& x) {
  const char* const names[4] = {"C1", "L1", "C2", "L2"};  // element_index order
  val elements = val::object();
  for (int i = 0; i < 4; ++i) {
    const element_stress& s = d.stresses[i];
    val e = val::object();
    e.set("current_A", s.current);
    e.set("reactive_VAr", s.reactive);  // signed: negative for a capacitor
    e.set("loss_W", s.loss);
    e.set("peak_V", x.peak_voltage[i]);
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

val exact_band(const std::optional<band_edges>& band) {
  if (!band) return val::null();
  val o = val::object();
  o.set("width_kHz", band->width() * 0.001);
  o.set("low_MHz", band->low * 0.000001);
  o.set("high_MHz", band->high * 0.000001);
  return o;
}

val exact_bandwidths(const design_extras& x) {
  val o = val::object();
  o.set("U", exact_band(x.exact_U));
  o.set("I", exact_band(x.exact_I));
  o.set("S11", exact_band(x.exact_S11));
  return o;
}

val warning_codes(const design_extras& x) {
  val codes = val::array();
  for (const warning w : x.warnings) codes.call<void>("push", std::string(warning_code(w)));
  return codes;
}

}  // namespace

val design_figures(const design_result& d, const design_extras& x) {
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
  o.set("SWR", x.SWR);
  o.set("return_loss_dB", x.return_loss_dB);
  o.set("KF_U_dB", d.KF_U);
  o.set("KF_I_dB", d.KF_I);
  o.set("KF3_U_dB", x.KF3_U);
  o.set("KF3_I_dB", x.KF3_I);
  o.set("elements", element_figures(d, x));
  o.set("bandwidth_grid_kHz", grid_bandwidths(d));
  o.set("bandwidth_exact", exact_bandwidths(x));
  o.set("warnings", warning_codes(x));
  return o;
}

}  // namespace pinet::web

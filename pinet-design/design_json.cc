#include "design_json.h"

#include <optional>

namespace pinet::designer {

namespace {

using json = nlohmann::ordered_json;

// F as the user gave it: F in Hz is the typed MHz times 1000000, and the
// division gives the typed value back (0.1, where the screen's
// multiplication by 0.000001 would give 0.09999999999999999).
json inputs_json(const design_inputs& in) {
  return {{"F_MHz", in.F / 1000000}, {"Rin_ohm", in.Rin}, {"Rload_ohm", in.Rload},
          {"Qn1", in.Qn1},           {"Qn2", in.Qn2},     {"Q01", in.Q01},
          {"Q02", in.Q02},           {"Pin_W", in.Pin}};
}

json elements_json(const design_record& r) {
  const char* const names[4] = {"C1", "L1", "C2", "L2"};  // element_index order
  json elements = json::object();
  for (int i = 0; i < 4; ++i) {
    const element_stress& s = r.result.stresses[i];
    elements[names[i]] = {{"current_A", s.current},
                          {"reactive_VAr", s.reactive},
                          {"loss_W", s.loss},
                          {"peak_V", r.extras.peak_voltage[i]}};
  }
  return elements;
}

json exact_json(const std::optional<band_edges>& band) {
  if (!band) return nullptr;
  return {{"width_kHz", (band->high - band->low) * 0.001},
          {"low_MHz", band->low * 0.000001},
          {"high_MHz", band->high * 0.000001}};
}

json warnings_json(const std::vector<warning>& warnings) {
  json codes = json::array();
  for (const warning w : warnings) codes.push_back(warning_code(w));
  return codes;
}

}  // namespace

json design_json(const design_record& record) {
  const design_result& d = record.result;
  const design_extras& x = record.extras;
  json j;
  j["inputs"] = inputs_json(d.inputs);
  j["Qn1_used"] = d.Qn1;
  j["Qn1_raised"] = d.Qn1_raised;
  j["C1_pF"] = d.C1 * 1000000000000.0;
  j["C2_pF"] = d.C2 * 1000000000000.0;
  j["L1_uH"] = d.L1 * 1000000.0;
  j["L2_uH"] = d.L2 * 1000000.0;
  j["Rmid_ohm"] = d.Rmid;
  j["efficiency_pct"] = d.efficiency;
  j["Pout_W"] = d.Pout;
  j["loss_W"] = d.total_loss;
  j["U_in_V"] = d.U_abs;
  j["U_out_V"] = d.Uout_abs;
  j["S11"] = d.S11;
  j["S22"] = d.S22;
  j["SWR"] = x.SWR;
  j["return_loss_dB"] = x.return_loss_dB;
  j["KF_U_dB"] = d.KF_U;
  j["KF_I_dB"] = d.KF_I;
  j["KF3_U_dB"] = x.KF3_U;
  j["KF3_I_dB"] = x.KF3_I;
  j["elements"] = elements_json(record);
  j["bandwidth_grid_kHz"] = {
      {"U", d.band_U * 0.001}, {"I", d.band_I * 0.001}, {"S11", d.band_S11 * 0.001}};
  j["bandwidth_exact"] = {
      {"U", exact_json(x.exact_U)}, {"I", exact_json(x.exact_I)}, {"S11", exact_json(x.exact_S11)}};
  j["warnings"] = warnings_json(x.warnings);
  return j;
}

}  // namespace pinet::designer

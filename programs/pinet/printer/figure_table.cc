#include "printer/figure_table.h"

#include "pinet/figures.h"

namespace pinet {

figure_table display_figures(const design_result& r) {
  figure_table t;
  // Each figure as the screen converts it, from the library's figure table.
  auto set = [&](figure id, std::string_view name, std::string_view key) {
    const figure_entry& entry = *find_figure(key);
    t.rows[static_cast<std::size_t>(id)] = {id, name, entry.unit, screen_value(entry, r)};
  };
  set(figure::F, "F", "inputs.F_MHz");
  set(figure::Qn1, "Qn1", "Qn1_used");  // the one used, raised or not
  set(figure::Qn2, "Qn2", "inputs.Qn2");
  set(figure::Q01, "Q01", "inputs.Q01");
  set(figure::Q02, "Q02", "inputs.Q02");
  set(figure::Rin, "Rin", "inputs.Rin_ohm");
  set(figure::Rload, "Rload", "inputs.Rload_ohm");
  set(figure::Pin, "Pin", "inputs.Pin_W");
  set(figure::C1, "C1", "C1_pF");
  set(figure::C2, "C2", "C2_pF");
  set(figure::L1, "L1", "L1_uH");
  set(figure::L2, "L2", "L2_uH");
  set(figure::efficiency, "efficiency", "efficiency_pct");
  set(figure::reactive_C1, "reactive power in C1", "elements.C1.reactive_VAr");
  set(figure::reactive_C2, "reactive power in C2", "elements.C2.reactive_VAr");
  set(figure::reactive_L1, "reactive power in L1", "elements.L1.reactive_VAr");
  set(figure::reactive_L2, "reactive power in L2", "elements.L2.reactive_VAr");
  set(figure::current_C1, "current in C1", "elements.C1.current_A");
  set(figure::current_C2, "current in C2", "elements.C2.current_A");
  set(figure::current_L1, "current in L1", "elements.L1.current_A");
  set(figure::current_L2, "current in L2", "elements.L2.current_A");
  set(figure::loss_L1, "loss in L1", "elements.L1.loss_W");
  set(figure::loss_L2, "loss in L2", "elements.L2.loss_W");
  set(figure::Pout, "Pout", "Pout_W");
  set(figure::U_in, "|U|", "U_in_V");
  set(figure::U_out, "|V_load|", "U_out_V");
  set(figure::KF_U, "KF-U", "KF_U_dB");
  set(figure::KF_I, "KF-I", "KF_I_dB");
  set(figure::Rmid, "Rmid", "Rmid_ohm");
  set(figure::S11, "S11", "S11");
  set(figure::S22, "S22", "S22");
  set(figure::band_S11, "S11 bandwidth", "bandwidth_grid_kHz.S11");
  set(figure::band_U, "U bandwidth", "bandwidth_grid_kHz.U");
  set(figure::band_I, "I bandwidth", "bandwidth_grid_kHz.I");
  return t;
}

}  // namespace pinet

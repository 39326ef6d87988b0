#include "printer/figure_table.h"

#include <cmath>

namespace pinet {

figure_table display_figures(const design_result& r) {
  figure_table t;
  const element_stresses& st = r.stresses;
  using enum element_index;
  const design_inputs& in = r.inputs;
  auto set = [&t](figure id, std::string_view name, std::string_view unit, double value) {
    t.rows[static_cast<std::size_t>(id)] = {id, name, unit, value};
  };
  // The conversions to display units, each written once.
  set(figure::F, "F", "MHz", in.F * 0.000001);
  set(figure::Qn1, "Qn1", "", r.Qn1);  // the one used, raised or not
  set(figure::Qn2, "Qn2", "", in.Qn2);
  set(figure::Q01, "Q01", "", in.Q01);
  set(figure::Q02, "Q02", "", in.Q02);
  set(figure::Rin, "Rin", "ohm", in.Rin);
  set(figure::Rload, "Rload", "ohm", in.Rload);
  set(figure::Pin, "Pin", "W", in.Pin);
  set(figure::C1, "C1", "pF", r.C1 * 1000000000000.0);
  set(figure::C2, "C2", "pF", r.C2 * 1000000000000.0);
  set(figure::L1, "L1", "uH", r.L1 * 1000000.0);
  set(figure::L2, "L2", "uH", r.L2 * 1000000.0);
  set(figure::efficiency, "efficiency", "%", r.efficiency);
  // Capacitors are shown without the sign of their reactive power.
  set(figure::reactive_C1, "reactive power in C1", "VAr", std::abs(st[C1].reactive));
  set(figure::reactive_C2, "reactive power in C2", "VAr", std::abs(st[C2].reactive));
  set(figure::reactive_L1, "reactive power in L1", "VAr", st[L1].reactive);
  set(figure::reactive_L2, "reactive power in L2", "VAr", st[L2].reactive);
  set(figure::current_C1, "current in C1", "A", st[C1].current);
  set(figure::current_C2, "current in C2", "A", st[C2].current);
  set(figure::current_L1, "current in L1", "A", st[L1].current);
  set(figure::current_L2, "current in L2", "A", st[L2].current);
  set(figure::loss_L1, "loss in L1", "W", st[L1].loss);
  set(figure::loss_L2, "loss in L2", "W", st[L2].loss);
  set(figure::Pout, "Pout", "W", r.Pout);
  set(figure::U_in, "|U|", "V", r.U_abs);
  set(figure::U_out, "|Uout|", "V", r.Uout_abs);
  set(figure::KF_U, "KF-U", "dB", r.KF_U);
  set(figure::KF_I, "KF-I", "dB", r.KF_I);
  set(figure::Rmid, "Rmid", "ohm", r.Rmid);
  set(figure::S11, "S11", "", r.S11);
  set(figure::S22, "S22", "", r.S22);
  set(figure::band_S11, "S11 bandwidth", "kHz", r.band_S11 * 0.001);
  set(figure::band_U, "U bandwidth", "kHz", r.band_U * 0.001);
  set(figure::band_I, "I bandwidth", "kHz", r.band_I * 0.001);
  return t;
}

}  // namespace pinet

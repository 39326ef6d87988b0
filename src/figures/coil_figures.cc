#include "pinet/coil_figures.h"

#include <variant>
#include <vector>

namespace pinet {

namespace {

figure_value scaled(const std::optional<double>& v, double scale) {
  if (!v) return std::monostate{};
  return *v * scale;
}

// One reader per figure, for either coil.
template <coil_winding coil_pair::*coil>
figure_value read_kind(const coils_block& b) {
  return (b.coils.*coil).kind == coil_kind::air ? std::string_view("air")
                                                : std::string_view("toroid");
}

template <coil_winding coil_pair::*coil>
figure_value read_turns(const coils_block& b) {
  return (b.coils.*coil).turns * 1;
}

template <coil_winding coil_pair::*coil>
figure_value read_former_mm(const coils_block& b) {
  return scaled((b.coils.*coil).former_diameter, 1e3);
}

template <coil_winding coil_pair::*coil>
figure_value read_mean_diameter_mm(const coils_block& b) {
  return scaled((b.coils.*coil).mean_diameter, 1e3);
}

template <coil_winding coil_pair::*coil>
figure_value read_wire_mm(const coils_block& b) {
  return (b.coils.*coil).wire_diameter * 1e3;
}

template <coil_winding coil_pair::*coil>
figure_value read_wire_awg(const coils_block& b) {
  return std::int64_t{(b.coils.*coil).wire_awg};
}

template <coil_winding coil_pair::*coil>
figure_value read_pitch_mm(const coils_block& b) {
  return scaled((b.coils.*coil).pitch, 1e3);
}

template <coil_winding coil_pair::*coil>
figure_value read_length_mm(const coils_block& b) {
  return scaled((b.coils.*coil).length, 1e3);
}

template <coil_winding coil_pair::*coil>
figure_value read_wire_length_m(const coils_block& b) {
  return (b.coils.*coil).wire_length * 1;
}

template <coil_winding coil_pair::*coil>
figure_value read_L_uH(const coils_block& b) {
  return (b.coils.*coil).L * 1e6;
}

template <coil_winding coil_pair::*coil>
figure_value read_L_apparent_uH(const coils_block& b) {
  return (b.coils.*coil).L_apparent * 1e6;
}

template <coil_winding coil_pair::*coil>
figure_value read_Q_estimated(const coils_block& b) {
  return scaled((b.coils.*coil).Q_estimated, 1);
}

template <coil_winding coil_pair::*coil>
figure_value read_C_self_pF(const coils_block& b) {
  return scaled((b.coils.*coil).C_self, 1e12);
}

template <coil_winding coil_pair::*coil>
figure_value read_SRF_MHz(const coils_block& b) {
  return scaled((b.coils.*coil).SRF, 1e-6);
}

template <coil_winding coil_pair::*coil>
figure_value read_B_mT(const coils_block& b) {
  return scaled((b.coils.*coil).B_peak, 1e3);
}

template <coil_winding coil_pair::*coil>
figure_value read_core(const coils_block& b) {
  const std::string_view core = (b.coils.*coil).core;
  if (core.empty()) return std::monostate{};
  return core;
}

template <coil_winding coil_pair::*coil>
figure_value read_AL_spread_pct(const coils_block& b) {
  return scaled((b.coils.*coil).AL_spread, 100);
}

template <coil_winding coil_pair::*coil>
figure_value read_warnings(const coils_block& b) {
  std::vector<std::string_view> codes;
  for (coil_warning w : (b.coils.*coil).warnings) codes.push_back(coil_warning_code(w));
  return codes;
}

const block_figure<coils_block> kCoilFigures[] = {
    {"L1.kind",
     "",
     1,
     {"L1: вид", "L1: kind"},
     6,
     read_kind<&coil_pair::L1>,
     "src/coils/wind_coil.cc: wind_air, wind_toroid"},
    {"L1.turns",
     "",
     1,
     {"L1: витков", "L1: turns"},
     6,
     read_turns<&coil_pair::L1>,
     "src/coils/wind_coil.cc: air_geometry, wind_toroid"},
    {"L1.former_mm",
     "mm",
     1e3,
     {"L1: диаметр каркаса, мм", "L1: former diameter, mm"},
     6,
     read_former_mm<&coil_pair::L1>,
     "src/coils/wind_coil.cc: air_geometry"},
    {"L1.mean_diameter_mm",
     "mm",
     1e3,
     {"L1: средний диаметр, мм", "L1: mean diameter, mm"},
     6,
     read_mean_diameter_mm<&coil_pair::L1>,
     "src/coils/wind_coil.cc: air_geometry"},
    {"L1.wire_mm",
     "mm",
     1e3,
     {"L1: диаметр провода, мм", "L1: wire diameter, mm"},
     6,
     read_wire_mm<&coil_pair::L1>,
     "src/coils/wind_coil.cc: choose_wire; src/coils/round_wire.cc: wire_capacity"},
    {"L1.wire_awg",
     "",
     1,
     {"L1: провод, AWG", "L1: wire, AWG"},
     6,
     read_wire_awg<&coil_pair::L1>,
     "src/coils/wire_table.cc: nearest_awg"},
    {"L1.pitch_mm",
     "mm",
     1e3,
     {"L1: шаг, мм", "L1: pitch, mm"},
     6,
     read_pitch_mm<&coil_pair::L1>,
     "src/coils/wind_coil.cc: air_geometry"},
    {"L1.length_mm",
     "mm",
     1e3,
     {"L1: длина намотки, мм", "L1: winding length, mm"},
     6,
     read_length_mm<&coil_pair::L1>,
     "src/coils/wind_coil.cc: wind_air"},
    {"L1.wire_length_m",
     "m",
     1,
     {"L1: длина провода, м", "L1: wire length, m"},
     6,
     read_wire_length_m<&coil_pair::L1>,
     "src/coils/wind_coil.cc: wind_air, wind_toroid"},
    {"L1.L_uH",
     "uH",
     1e6,
     {"L1: L намотки, мкГн", "L1: L of the winding, uH"},
     6,
     read_L_uH<&coil_pair::L1>,
     "src/coils/helix_inductance.cc: helix_inductance; src/coils/nagaoka.cc: nagaoka; "
     "src/coils/wind_coil.cc: wind_toroid"},
    {"L1.L_apparent_uH",
     "uH",
     1e6,
     {"L1: L кажущаяся при F, мкГн", "L1: L apparent at F, uH"},
     6,
     read_L_apparent_uH<&coil_pair::L1>,
     "src/coils/wind_coil.cc: wind_air"},
    {"L1.Q_estimated",
     "",
     1,
     {"L1: Q оценка", "L1: Q estimated"},
     6,
     read_Q_estimated<&coil_pair::L1>,
     "src/coils/wind_coil.cc: wind_air; src/coils/round_wire.cc: wire_ac_ratio; "
     "src/coils/medhurst.cc: proximity_factor"},
    {"L1.C_self_pF",
     "pF",
     1e12,
     {"L1: C собственная, пФ", "L1: C self, pF"},
     6,
     read_C_self_pF<&coil_pair::L1>,
     "src/coils/medhurst.cc: self_capacitance"},
    {"L1.SRF_MHz",
     "MHz",
     1e-6,
     {"L1: собственный резонанс, МГц", "L1: self-resonance, MHz"},
     6,
     read_SRF_MHz<&coil_pair::L1>,
     "src/coils/wind_coil.cc: wind_air"},
    {"L1.B_mT",
     "mT",
     1e3,
     {"L1: индукция B, мТл", "L1: flux density B, mT"},
     6,
     read_B_mT<&coil_pair::L1>,
     "src/coils/wind_coil.cc: wind_toroid; src/coils/toroid_cores.cc: core_area"},
    {"L1.core",
     "",
     1,
     {"L1: сердечник", "L1: core"},
     6,
     read_core<&coil_pair::L1>,
     "src/coils/wind_coil.cc: wind_toroid"},
    {"L1.AL_spread_pct",
     "%",
     100,
     {"L1: разброс AL, %", "L1: AL spread, %"},
     6,
     read_AL_spread_pct<&coil_pair::L1>,
     "src/coils/wind_coil.cc: wind_toroid; src/coils/toroid_cores.cc: coil_cores"},
    {"L1.warnings",
     "",
     1,
     {"L1: предупреждения", "L1: warnings"},
     6,
     read_warnings<&coil_pair::L1>,
     "src/coils/wind_coil.cc: wind_air, wind_toroid"},
    {"L2.kind",
     "",
     1,
     {"L2: вид", "L2: kind"},
     6,
     read_kind<&coil_pair::L2>,
     "src/coils/wind_coil.cc: wind_air, wind_toroid"},
    {"L2.turns",
     "",
     1,
     {"L2: витков", "L2: turns"},
     6,
     read_turns<&coil_pair::L2>,
     "src/coils/wind_coil.cc: air_geometry, wind_toroid"},
    {"L2.former_mm",
     "mm",
     1e3,
     {"L2: диаметр каркаса, мм", "L2: former diameter, mm"},
     6,
     read_former_mm<&coil_pair::L2>,
     "src/coils/wind_coil.cc: air_geometry"},
    {"L2.mean_diameter_mm",
     "mm",
     1e3,
     {"L2: средний диаметр, мм", "L2: mean diameter, mm"},
     6,
     read_mean_diameter_mm<&coil_pair::L2>,
     "src/coils/wind_coil.cc: air_geometry"},
    {"L2.wire_mm",
     "mm",
     1e3,
     {"L2: диаметр провода, мм", "L2: wire diameter, mm"},
     6,
     read_wire_mm<&coil_pair::L2>,
     "src/coils/wind_coil.cc: choose_wire; src/coils/round_wire.cc: wire_capacity"},
    {"L2.wire_awg",
     "",
     1,
     {"L2: провод, AWG", "L2: wire, AWG"},
     6,
     read_wire_awg<&coil_pair::L2>,
     "src/coils/wire_table.cc: nearest_awg"},
    {"L2.pitch_mm",
     "mm",
     1e3,
     {"L2: шаг, мм", "L2: pitch, mm"},
     6,
     read_pitch_mm<&coil_pair::L2>,
     "src/coils/wind_coil.cc: air_geometry"},
    {"L2.length_mm",
     "mm",
     1e3,
     {"L2: длина намотки, мм", "L2: winding length, mm"},
     6,
     read_length_mm<&coil_pair::L2>,
     "src/coils/wind_coil.cc: wind_air"},
    {"L2.wire_length_m",
     "m",
     1,
     {"L2: длина провода, м", "L2: wire length, m"},
     6,
     read_wire_length_m<&coil_pair::L2>,
     "src/coils/wind_coil.cc: wind_air, wind_toroid"},
    {"L2.L_uH",
     "uH",
     1e6,
     {"L2: L намотки, мкГн", "L2: L of the winding, uH"},
     6,
     read_L_uH<&coil_pair::L2>,
     "src/coils/helix_inductance.cc: helix_inductance; src/coils/nagaoka.cc: nagaoka; "
     "src/coils/wind_coil.cc: wind_toroid"},
    {"L2.L_apparent_uH",
     "uH",
     1e6,
     {"L2: L кажущаяся при F, мкГн", "L2: L apparent at F, uH"},
     6,
     read_L_apparent_uH<&coil_pair::L2>,
     "src/coils/wind_coil.cc: wind_air"},
    {"L2.Q_estimated",
     "",
     1,
     {"L2: Q оценка", "L2: Q estimated"},
     6,
     read_Q_estimated<&coil_pair::L2>,
     "src/coils/wind_coil.cc: wind_air; src/coils/round_wire.cc: wire_ac_ratio; "
     "src/coils/medhurst.cc: proximity_factor"},
    {"L2.C_self_pF",
     "pF",
     1e12,
     {"L2: C собственная, пФ", "L2: C self, pF"},
     6,
     read_C_self_pF<&coil_pair::L2>,
     "src/coils/medhurst.cc: self_capacitance"},
    {"L2.SRF_MHz",
     "MHz",
     1e-6,
     {"L2: собственный резонанс, МГц", "L2: self-resonance, MHz"},
     6,
     read_SRF_MHz<&coil_pair::L2>,
     "src/coils/wind_coil.cc: wind_air"},
    {"L2.B_mT",
     "mT",
     1e3,
     {"L2: индукция B, мТл", "L2: flux density B, mT"},
     6,
     read_B_mT<&coil_pair::L2>,
     "src/coils/wind_coil.cc: wind_toroid; src/coils/toroid_cores.cc: core_area"},
    {"L2.core",
     "",
     1,
     {"L2: сердечник", "L2: core"},
     6,
     read_core<&coil_pair::L2>,
     "src/coils/wind_coil.cc: wind_toroid"},
    {"L2.AL_spread_pct",
     "%",
     100,
     {"L2: разброс AL, %", "L2: AL spread, %"},
     6,
     read_AL_spread_pct<&coil_pair::L2>,
     "src/coils/wind_coil.cc: wind_toroid; src/coils/toroid_cores.cc: coil_cores"},
    {"L2.warnings",
     "",
     1,
     {"L2: предупреждения", "L2: warnings"},
     6,
     read_warnings<&coil_pair::L2>,
     "src/coils/wind_coil.cc: wind_air, wind_toroid"},
};

figure_value read_Q01_used(const coils_block& b) {
  if (!b.loop) return std::monostate{};
  return b.loop->Q01_used;
}

figure_value read_Q02_used(const coils_block& b) {
  if (!b.loop) return std::monostate{};
  return b.loop->Q02_used;
}

figure_value read_iterations(const coils_block& b) {
  if (!b.loop) return std::monostate{};
  return std::int64_t{b.loop->iterations};
}

figure_value read_note(const coils_block& b) {
  if (!b.loop || b.loop->note.empty()) return std::monostate{};
  return std::string_view(b.loop->note);
}

const block_figure<coils_block> kLoopFigures[] = {
    {"Q01_used",
     "",
     1,
     {"Q01 по оценке", "Q01 estimated, used"},
     6,
     read_Q01_used,
     "src/coils/estimated_q.cc: design_with_estimated_q"},
    {"Q02_used",
     "",
     1,
     {"Q02 по оценке", "Q02 estimated, used"},
     6,
     read_Q02_used,
     "src/coils/estimated_q.cc: design_with_estimated_q"},
    {"iterations",
     "",
     1,
     {"итераций", "iterations"},
     6,
     read_iterations,
     "src/coils/estimated_q.cc: design_with_estimated_q"},
    {"note", "", 1, {"примечание", "note"}, 6, read_note, "src/coils/estimated_q.cc: note_cycle"},
};

}  // namespace

std::span<const block_figure<coils_block>> coil_figures() {
  return kCoilFigures;
}

std::span<const block_figure<coils_block>> coil_loop_figures() {
  return kLoopFigures;
}

}  // namespace pinet

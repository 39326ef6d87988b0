#include "pinet/coil_figures.h"

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

namespace pinet {

namespace {

figure_value scaled(const std::optional<double>& v, double scale) {
  if (!v) return std::monostate{};
  return *v * scale;
}

// One reader per figure of a winding.
figure_value read_kind(const coil_winding& w) {
  return w.kind == coil_kind::air ? std::string_view("air") : std::string_view("toroid");
}

figure_value read_turns(const coil_winding& w) {
  return w.turns * 1;
}

figure_value read_former_mm(const coil_winding& w) {
  return scaled(w.former_diameter, 1e3);
}

figure_value read_mean_diameter_mm(const coil_winding& w) {
  return scaled(w.mean_diameter, 1e3);
}

figure_value read_wire_mm(const coil_winding& w) {
  return w.wire_diameter * 1e3;
}

figure_value read_conductor(const coil_winding& w) {
  return w.conductor == conductor_kind::wire ? std::string_view("wire") : std::string_view("tube");
}

figure_value read_wall_mm(const coil_winding& w) {
  return scaled(w.wall, 1e3);
}

figure_value read_wire_awg(const coil_winding& w) {
  const std::optional<int> awg = w.wire_awg;
  if (!awg) return std::monostate{};
  return std::int64_t{*awg};
}

figure_value read_Q_apparent(const coil_winding& w) {
  return scaled(w.Q_apparent, 1);
}

figure_value read_loss_W(const coil_winding& w) {
  return w.loss * 1;
}

figure_value read_loss_W_cm2(const coil_winding& w) {
  return w.loss_per_area * 1e-4;
}

figure_value read_pitch_mm(const coil_winding& w) {
  return scaled(w.pitch, 1e3);
}

figure_value read_length_mm(const coil_winding& w) {
  return scaled(w.length, 1e3);
}

figure_value read_wire_length_m(const coil_winding& w) {
  return w.wire_length * 1;
}

figure_value read_L_uH(const coil_winding& w) {
  return w.L * 1e6;
}

figure_value read_L_apparent_uH(const coil_winding& w) {
  return w.L_apparent * 1e6;
}

figure_value read_Q_estimated(const coil_winding& w) {
  return scaled(w.Q_estimated, 1);
}

figure_value read_C_self_pF(const coil_winding& w) {
  return scaled(w.C_self, 1e12);
}

figure_value read_SRF_MHz(const coil_winding& w) {
  return scaled(w.SRF, 1e-6);
}

figure_value read_B_mT(const coil_winding& w) {
  return scaled(w.B_peak, 1e3);
}

figure_value read_core(const coil_winding& w) {
  const std::string_view core = w.core;
  if (core.empty()) return std::monostate{};
  return core;
}

figure_value read_AL_spread_pct(const coil_winding& w) {
  return scaled(w.AL_spread, 100);
}

figure_value read_warnings(const coil_winding& w) {
  std::vector<std::string_view> codes;
  for (coil_warning each : w.warnings) codes.push_back(coil_warning_code(each));
  return codes;
}

// The figure of either coil, nothing where it cannot be wound.
template <std::optional<coil_winding> coils_block::*coil, figure_value (*read)(const coil_winding&)>
figure_value wound(const coils_block& b) {
  if (!(b.*coil)) return std::monostate{};
  return read(*(b.*coil));
}

const block_figure<coils_block> kCoilFigures[] = {
    {"L1.kind",
     "",
     1,
     {"L1: вид", "L1: kind"},
     6,
     wound<&coils_block::L1, read_kind>,
     "src/coils/wind_coil.cc: wind_air, wind_toroid"},
    {"L1.turns",
     "",
     1,
     {"L1: витков", "L1: turns"},
     6,
     wound<&coils_block::L1, read_turns>,
     "src/coils/wind_coil.cc: air_geometry, wind_toroid"},
    {"L1.former_mm",
     "mm",
     1e3,
     {"L1: диаметр каркаса, мм", "L1: former diameter, mm"},
     6,
     wound<&coils_block::L1, read_former_mm>,
     "src/coils/wind_coil.cc: air_geometry"},
    {"L1.mean_diameter_mm",
     "mm",
     1e3,
     {"L1: средний диаметр, мм", "L1: mean diameter, mm"},
     6,
     wound<&coils_block::L1, read_mean_diameter_mm>,
     "src/coils/wind_coil.cc: air_geometry"},
    {"L1.wire_mm",
     "mm",
     1e3,
     {"L1: диаметр провода, мм", "L1: wire diameter, mm"},
     6,
     wound<&coils_block::L1, read_wire_mm>,
     "src/coils/wind_coil.cc: wind_smallest, meets"},
    {"L1.wire_awg",
     "",
     1,
     {"L1: провод, AWG", "L1: wire, AWG"},
     6,
     wound<&coils_block::L1, read_wire_awg>,
     "src/coils/wire_table.cc: nearest_awg"},
    {"L1.pitch_mm",
     "mm",
     1e3,
     {"L1: шаг, мм", "L1: pitch, mm"},
     6,
     wound<&coils_block::L1, read_pitch_mm>,
     "src/coils/wind_coil.cc: air_geometry"},
    {"L1.length_mm",
     "mm",
     1e3,
     {"L1: длина намотки, мм", "L1: winding length, mm"},
     6,
     wound<&coils_block::L1, read_length_mm>,
     "src/coils/wind_coil.cc: wind_air"},
    {"L1.wire_length_m",
     "m",
     1,
     {"L1: длина провода, м", "L1: wire length, m"},
     6,
     wound<&coils_block::L1, read_wire_length_m>,
     "src/coils/wind_coil.cc: wind_air, wind_toroid"},
    {"L1.L_uH",
     "uH",
     1e6,
     {"L1: L намотки, мкГн", "L1: L of the winding, uH"},
     6,
     wound<&coils_block::L1, read_L_uH>,
     "src/coils/helix_inductance.cc: helix_inductance; src/coils/nagaoka.cc: nagaoka; "
     "src/coils/wind_coil.cc: wind_toroid"},
    {"L1.L_apparent_uH",
     "uH",
     1e6,
     {"L1: L кажущаяся при F, мкГн", "L1: L apparent at F, uH"},
     6,
     wound<&coils_block::L1, read_L_apparent_uH>,
     "src/coils/wind_coil.cc: wind_air"},
    {"L1.Q_estimated",
     "",
     1,
     {"L1: Q оценка", "L1: Q estimated"},
     6,
     wound<&coils_block::L1, read_Q_estimated>,
     "src/coils/wind_coil.cc: wind_air; src/coils/round_wire.cc: wire_ac_ratio; "
     "src/coils/medhurst.cc: proximity_factor"},
    {"L1.C_self_pF",
     "pF",
     1e12,
     {"L1: C собственная, пФ", "L1: C self, pF"},
     6,
     wound<&coils_block::L1, read_C_self_pF>,
     "src/coils/medhurst.cc: self_capacitance"},
    {"L1.SRF_MHz",
     "MHz",
     1e-6,
     {"L1: собственный резонанс, МГц", "L1: self-resonance, MHz"},
     6,
     wound<&coils_block::L1, read_SRF_MHz>,
     "src/coils/wind_coil.cc: wind_air"},
    {"L1.B_mT",
     "mT",
     1e3,
     {"L1: индукция B, мТл", "L1: flux density B, mT"},
     6,
     wound<&coils_block::L1, read_B_mT>,
     "src/coils/wind_coil.cc: wind_toroid; src/coils/toroid_cores.cc: core_area"},
    {"L1.core",
     "",
     1,
     {"L1: сердечник", "L1: core"},
     6,
     wound<&coils_block::L1, read_core>,
     "src/coils/wind_coil.cc: wind_toroid"},
    {"L1.AL_spread_pct",
     "%",
     100,
     {"L1: разброс AL, %", "L1: AL spread, %"},
     6,
     wound<&coils_block::L1, read_AL_spread_pct>,
     "src/coils/wind_coil.cc: wind_toroid; src/coils/toroid_cores.cc: coil_cores"},
    {"L1.warnings",
     "",
     1,
     {"L1: предупреждения", "L1: warnings"},
     6,
     wound<&coils_block::L1, read_warnings>,
     "src/coils/wind_coil.cc: wind_air, wind_toroid"},
    {"L1.conductor",
     "",
     1,
     {"L1: проводник", "L1: conductor"},
     6,
     wound<&coils_block::L1, read_conductor>,
     "src/coils/wind_coil.cc: wind_smallest, set_conductor"},
    {"L1.wall_mm",
     "mm",
     1e3,
     {"L1: стенка трубки, мм", "L1: tube wall, mm"},
     6,
     wound<&coils_block::L1, read_wall_mm>,
     "src/coils/wire_table.cc: conductor_table; src/coils/wind_coil.cc: set_conductor"},
    {"L1.Q_apparent",
     "",
     1,
     {"L1: Q кажущаяся при F", "L1: Q apparent at F"},
     6,
     wound<&coils_block::L1, read_Q_apparent>,
     "src/coils/wind_coil.cc: set_loss"},
    {"L1.loss_W",
     "W",
     1,
     {"L1: потери в намотке, Вт", "L1: loss in the winding, W"},
     6,
     wound<&coils_block::L1, read_loss_W>,
     "src/coils/wind_coil.cc: set_loss"},
    {"L1.loss_W_cm2",
     "W/cm2",
     1e-4,
     {"L1: потери на площадь, Вт/см²", "L1: loss per area, W/cm^2"},
     6,
     wound<&coils_block::L1, read_loss_W_cm2>,
     "src/coils/wind_coil.cc: set_loss, meets"},
    {"L2.kind",
     "",
     1,
     {"L2: вид", "L2: kind"},
     6,
     wound<&coils_block::L2, read_kind>,
     "src/coils/wind_coil.cc: wind_air, wind_toroid"},
    {"L2.turns",
     "",
     1,
     {"L2: витков", "L2: turns"},
     6,
     wound<&coils_block::L2, read_turns>,
     "src/coils/wind_coil.cc: air_geometry, wind_toroid"},
    {"L2.former_mm",
     "mm",
     1e3,
     {"L2: диаметр каркаса, мм", "L2: former diameter, mm"},
     6,
     wound<&coils_block::L2, read_former_mm>,
     "src/coils/wind_coil.cc: air_geometry"},
    {"L2.mean_diameter_mm",
     "mm",
     1e3,
     {"L2: средний диаметр, мм", "L2: mean diameter, mm"},
     6,
     wound<&coils_block::L2, read_mean_diameter_mm>,
     "src/coils/wind_coil.cc: air_geometry"},
    {"L2.wire_mm",
     "mm",
     1e3,
     {"L2: диаметр провода, мм", "L2: wire diameter, mm"},
     6,
     wound<&coils_block::L2, read_wire_mm>,
     "src/coils/wind_coil.cc: wind_smallest, meets"},
    {"L2.wire_awg",
     "",
     1,
     {"L2: провод, AWG", "L2: wire, AWG"},
     6,
     wound<&coils_block::L2, read_wire_awg>,
     "src/coils/wire_table.cc: nearest_awg"},
    {"L2.pitch_mm",
     "mm",
     1e3,
     {"L2: шаг, мм", "L2: pitch, mm"},
     6,
     wound<&coils_block::L2, read_pitch_mm>,
     "src/coils/wind_coil.cc: air_geometry"},
    {"L2.length_mm",
     "mm",
     1e3,
     {"L2: длина намотки, мм", "L2: winding length, mm"},
     6,
     wound<&coils_block::L2, read_length_mm>,
     "src/coils/wind_coil.cc: wind_air"},
    {"L2.wire_length_m",
     "m",
     1,
     {"L2: длина провода, м", "L2: wire length, m"},
     6,
     wound<&coils_block::L2, read_wire_length_m>,
     "src/coils/wind_coil.cc: wind_air, wind_toroid"},
    {"L2.L_uH",
     "uH",
     1e6,
     {"L2: L намотки, мкГн", "L2: L of the winding, uH"},
     6,
     wound<&coils_block::L2, read_L_uH>,
     "src/coils/helix_inductance.cc: helix_inductance; src/coils/nagaoka.cc: nagaoka; "
     "src/coils/wind_coil.cc: wind_toroid"},
    {"L2.L_apparent_uH",
     "uH",
     1e6,
     {"L2: L кажущаяся при F, мкГн", "L2: L apparent at F, uH"},
     6,
     wound<&coils_block::L2, read_L_apparent_uH>,
     "src/coils/wind_coil.cc: wind_air"},
    {"L2.Q_estimated",
     "",
     1,
     {"L2: Q оценка", "L2: Q estimated"},
     6,
     wound<&coils_block::L2, read_Q_estimated>,
     "src/coils/wind_coil.cc: wind_air; src/coils/round_wire.cc: wire_ac_ratio; "
     "src/coils/medhurst.cc: proximity_factor"},
    {"L2.C_self_pF",
     "pF",
     1e12,
     {"L2: C собственная, пФ", "L2: C self, pF"},
     6,
     wound<&coils_block::L2, read_C_self_pF>,
     "src/coils/medhurst.cc: self_capacitance"},
    {"L2.SRF_MHz",
     "MHz",
     1e-6,
     {"L2: собственный резонанс, МГц", "L2: self-resonance, MHz"},
     6,
     wound<&coils_block::L2, read_SRF_MHz>,
     "src/coils/wind_coil.cc: wind_air"},
    {"L2.B_mT",
     "mT",
     1e3,
     {"L2: индукция B, мТл", "L2: flux density B, mT"},
     6,
     wound<&coils_block::L2, read_B_mT>,
     "src/coils/wind_coil.cc: wind_toroid; src/coils/toroid_cores.cc: core_area"},
    {"L2.core",
     "",
     1,
     {"L2: сердечник", "L2: core"},
     6,
     wound<&coils_block::L2, read_core>,
     "src/coils/wind_coil.cc: wind_toroid"},
    {"L2.AL_spread_pct",
     "%",
     100,
     {"L2: разброс AL, %", "L2: AL spread, %"},
     6,
     wound<&coils_block::L2, read_AL_spread_pct>,
     "src/coils/wind_coil.cc: wind_toroid; src/coils/toroid_cores.cc: coil_cores"},
    {"L2.warnings",
     "",
     1,
     {"L2: предупреждения", "L2: warnings"},
     6,
     wound<&coils_block::L2, read_warnings>,
     "src/coils/wind_coil.cc: wind_air, wind_toroid"},
    {"L2.conductor",
     "",
     1,
     {"L2: проводник", "L2: conductor"},
     6,
     wound<&coils_block::L2, read_conductor>,
     "src/coils/wind_coil.cc: wind_smallest, set_conductor"},
    {"L2.wall_mm",
     "mm",
     1e3,
     {"L2: стенка трубки, мм", "L2: tube wall, mm"},
     6,
     wound<&coils_block::L2, read_wall_mm>,
     "src/coils/wire_table.cc: conductor_table; src/coils/wind_coil.cc: set_conductor"},
    {"L2.Q_apparent",
     "",
     1,
     {"L2: Q кажущаяся при F", "L2: Q apparent at F"},
     6,
     wound<&coils_block::L2, read_Q_apparent>,
     "src/coils/wind_coil.cc: set_loss"},
    {"L2.loss_W",
     "W",
     1,
     {"L2: потери в намотке, Вт", "L2: loss in the winding, W"},
     6,
     wound<&coils_block::L2, read_loss_W>,
     "src/coils/wind_coil.cc: set_loss"},
    {"L2.loss_W_cm2",
     "W/cm2",
     1e-4,
     {"L2: потери на площадь, Вт/см²", "L2: loss per area, W/cm^2"},
     6,
     wound<&coils_block::L2, read_loss_W_cm2>,
     "src/coils/wind_coil.cc: set_loss, meets"},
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

coils_block both_coils(coil_pair coils, std::optional<coil_loop> loop) {
  return {std::move(coils.L1), std::move(coils.L2), std::move(loop)};
}

std::span<const block_figure<coils_block>> coil_figures() {
  return kCoilFigures;
}

std::span<const block_figure<coils_block>> coil_loop_figures() {
  return kLoopFigures;
}

}  // namespace pinet

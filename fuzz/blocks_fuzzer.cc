// The library's blocks after the design, on inputs over and beyond the
// accepted box: the design, the network as built from parts, its retuning,
// the ratings under mismatch, the coils, the design with its coils' own Qs,
// and the optimiser, each through its public header.
//
// The bytes choose, two bytes to a number on a logarithmic scale reaching
// past every limit (and by a byte of switches, the extremes of a double):
// the eight inputs; the parts (a series, a pick, values by hand); the band
// of the retuning; the SWR of the ratings; the coil's kind, rule, core and
// options; and whether to optimise, over an interval of Qs.
//
// Properties: every block either refuses with std::invalid_argument (the
// estimated Qs also std::runtime_error when they do not settle; the as-built
// network as as_built_refusal says beforehand), or gives
// figures that are all finite, with efficiency in (0, 100], |S11| in [0, 1],
// element values, currents, turns and lengths positive and losses not
// negative; try_wind_coil throws nothing at all.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "pinet/amplifier.h"
#include "pinet/as_built.h"
#include "pinet/coils.h"
#include "pinet/design.h"
#include "pinet/figures.h"
#include "pinet/optimise.h"
#include "pinet/ratings.h"
#include "pinet/standard_values.h"
#include "require.h"

namespace pinet::fuzzing {

namespace {

// The input's bytes read in turn; zeros past its end.
struct byte_reader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t next = 0;

  unsigned byte() { return next < size ? data[next++] : (next++, 0u); }

  // low * (high/low)^t, t in [0, 1] from two bytes.
  double on_log_scale(double low, double high) {
    const unsigned hi = byte();
    const unsigned lo = byte();
    const double t = static_cast<double>(hi * 256 + lo) / 65535.0;
    return low * std::pow(high / low, t);
  }

  // A number on the scale, or one of the extremes of a double (1 in 8).
  double or_extreme(double low, double high) {
    constexpr double extremes[] = {std::numeric_limits<double>::denorm_min(),
                                   1e-300,
                                   std::numeric_limits<double>::max(),
                                   0.0,
                                   -1.0,
                                   std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN(),
                                   1e300};
    const unsigned pick = byte();
    const double value = on_log_scale(low, high);
    return pick % 8 == 0 ? extremes[(pick / 8) % 8] : value;
  }
};

bool finite(double v) {
  return std::isfinite(v);
}
bool positive(double v) {
  return v > 0 && std::isfinite(v);
}
bool not_negative(double v) {
  return v >= 0 && std::isfinite(v);
}

design_inputs inputs_from(byte_reader& in) {
  design_inputs d;
  d.F = in.on_log_scale(5e4, 1.2e8);
  d.Rin = in.on_log_scale(0.05, 2e5);
  d.Rload = in.on_log_scale(0.05, 2e5);
  d.Qn1 = in.on_log_scale(0.5, 60);
  d.Qn2 = in.on_log_scale(0.5, 300);
  d.Q01 = in.on_log_scale(5, 3000);
  d.Q02 = in.on_log_scale(5, 3000);
  d.Pin = in.on_log_scale(0.1, 1e5);
  return d;
}

// The figures every design-like result must have, whatever built it.
void check_result(const design_result& d, const char* what) {
  const pi_l_elements& e = d.elements;
  require(positive(e.C1) && positive(e.L1) && positive(e.C2) && positive(e.L2), what);
  require(d.match.S11 >= 0 && d.match.S11 <= 1 && d.match.S22 >= 0 && d.match.S22 <= 1, what);
  require(d.power.efficiency > 0 && d.power.efficiency <= 100, what);
  require(not_negative(d.power.loss) && positive(d.power.Pout), what);
  for (const element_stress& s : d.stresses) {
    require(not_negative(s.current) && not_negative(s.loss) && finite(s.reactive), what);
  }
  require(finite(d.harmonics.KF_U) && finite(d.harmonics.KF_I), what);
  require(not_negative(d.bands.U) && not_negative(d.bands.I) && not_negative(d.bands.S11), what);
}

// Every number of the figure table finite: what the outputs print.
void check_figures(const design_result& d, const design_extras& x, const char* what) {
  for (const figure_entry& entry : design_figures()) {
    const figure_value value = entry.read(d, x);
    if (const double* number = std::get_if<double>(&value)) require(finite(*number), what);
  }
  for (const double v : x.peak_voltage) require(not_negative(v), what);
}

void check_winding(const coil_winding& w) {
  const char* what = "a winding's figures are finite and positive";
  require(positive(w.turns) && w.turns >= 1 && positive(w.wire_diameter), what);
  require(positive(w.wire_length) && positive(w.L) && finite(w.L_apparent), what);
  for (const std::optional<double>& v :
       {w.former_diameter, w.mean_diameter, w.pitch, w.length, w.Q_estimated, w.C_self, w.SRF}) {
    require(!v || positive(*v), what);
  }
  require(!w.B_peak || not_negative(*w.B_peak), what);
}

parts_choice parts_from(byte_reader& in) {
  parts_choice c;
  const unsigned flags = in.byte();
  constexpr e_series series[] = {e_series::E6,  e_series::E12, e_series::E24,
                                 e_series::E48, e_series::E96, e_series::E192};
  if (flags % 7 != 6) c.series = series[flags % 7];
  c.pick = flags & 8 ? part_pick::pair : part_pick::nearest;
  // By hand, from far below to far above any design's values.
  const double C1 = in.or_extreme(1e-14, 1e-6);
  const double C2 = in.or_extreme(1e-14, 1e-6);
  const double L1 = in.or_extreme(1e-10, 1e-2);
  const double L2 = in.or_extreme(1e-10, 1e-2);
  if (flags & 16) c.C1 = C1;
  if (flags & 32) c.C2 = C2;
  if (flags & 64) c.L1 = L1;
  if (flags & 128) c.L2 = L2;
  return c;
}

void check_as_built_and_retune(const design_result& d, byte_reader& in) {
  const parts_choice choice = parts_from(in);
  const double band_width = in.or_extreme(1e-4, 2);  // a fraction of F
  // The page asks as_built_refusal first: it must say exactly what as_built
  // throws.
  const std::string why = as_built_refusal(d, choice);
  std::optional<as_built_network> built;
  try {
    built = as_built(d, choice);
  } catch (const std::invalid_argument& e) {
    require(why == e.what(), "as_built_refusal gives as_built's reason");
    return;  // a value by hand that is no capacitance or inductance
  }
  require(why.empty(), "as_built_refusal refuses only what as_built refuses");
  check_result(built->result, "the as-built network's figures are sane");
  check_figures(built->result, built->extras, "the as-built network's figures are finite");
  require(positive(built->Pin), "the as-built network takes power");
  for (const double part : built->C1_parts) require(positive(part), "C1's parts are positive");
  for (const double part : built->C2_parts) require(positive(part), "C2's parts are positive");

  std::optional<frequency_band> band;
  if (finite(band_width) && band_width > 0) {
    band = frequency_band{d.inputs.F * (1 - band_width / 2.5), d.inputs.F * (1 + band_width / 2.5)};
  }
  retune_failure failure = retune_failure::none;
  const std::optional<retuned_network> t = retune(*built, band, &failure);
  if (!t) {
    require(failure != retune_failure::none, "a retuning that fails says why");
    return;
  }
  const char* what = "the retuning's figures are sane";
  require(positive(t->C1) && positive(t->C2), what);
  require(t->S11 >= 0 && t->S11 <= 1, what);
  require(t->efficiency > 0 && t->efficiency <= 100, what);
  if (t->trim) {
    for (const capacitance_range& r : {t->trim->C1, t->trim->C2}) {
      require(positive(r.min) && positive(r.max) && r.min <= r.max, what);
    }
  }
}

void check_ratings(const design_result& d, byte_reader& in) {
  const double swr = in.or_extreme(1, 20);
  std::optional<mismatch_ratings> m;
  try {
    m = ratings(d, swr);
  } catch (const std::invalid_argument&) {
    require(!(swr > 1 && swr <= 10), "ratings refuse only an SWR outside (1, 10]");
    return;
  }
  require(swr > 1 && swr <= 10, "ratings refuse an SWR outside (1, 10]");
  const char* what = "the ratings are sane";
  for (const source_ratings* s : {&m->source_Rin, &m->source_10Rin}) {
    for (const element_rating& e : s->elements) {
      require(not_negative(e.peak_V.value) && not_negative(e.current_A.value), what);
      require(finite(e.reactive_VAr.value) && not_negative(e.loss_W.value), what);
      for (const worst_case* w : {&e.peak_V, &e.current_A, &e.reactive_VAr, &e.loss_W}) {
        require(w->phase_deg >= 0 && w->phase_deg < 360, what);
      }
    }
    require(not_negative(s->loss_W.value), what);
    require(s->efficiency_pct.value > 0 && s->efficiency_pct.value <= 100, what);
  }
}

coil_options coil_options_from(byte_reader& in) {
  coil_options o;
  const unsigned flags = in.byte();
  const std::span<const coil_core> cores = coil_cores();
  if (flags & 1) {
    o.kind = coil_kind::toroid;
    o.core = cores[in.byte() % cores.size()].name;
  } else {
    in.byte();
  }
  o.turns = flags & 2 ? turns_rule::whole : turns_rule::any;
  const double former = in.or_extreme(1e-4, 1);
  const double wire = in.or_extreme(1e-5, 1e-2);
  const double shape = in.or_extreme(0.01, 100);
  const double pitch = in.or_extreme(0.5, 20);
  if (flags & 4) o.former_diameter = former;
  if (flags & 8) o.wire_diameter = wire;
  if (flags & 16) o.shape = shape;
  if (flags & 32) o.pitch_wires = pitch;
  if (flags & 64) o.current_density = in.or_extreme(1e5, 1e8);
  return o;
}

void check_coils(const design_result& d, byte_reader& in) {
  const coil_options o = coil_options_from(in);
  for (const element_index e : {element_index::L1, element_index::L2}) {
    const double L = e == element_index::L1 ? d.elements.L1 : d.elements.L2;
    coil_outcome outcome;
    try {
      outcome = try_wind_coil({L, d.inputs.F, d.stresses[e].current}, o);
    } catch (...) {
      require(false, "try_wind_coil throws nothing");
    }
    require(outcome.winding.has_value() != !outcome.refusal.empty(), "a winding, or else a reason");
    if (outcome.winding) check_winding(*outcome.winding);
  }
  if (o.kind != coil_kind::air || !(in.byte() & 1)) return;
  // The design with its own coils' Qs: many designs, so one input in two.
  try {
    const estimated_q_design q = design_with_estimated_q(d.inputs, o);
    check_result(q.design.result, "the design with estimated Qs is sane");
    check_figures(q.design.result, q.design.extras, "the design with estimated Qs is finite");
    require(positive(q.Q01_used) && positive(q.Q02_used), "the estimated Qs are positive");
    check_winding(q.coils.L1);
    check_winding(q.coils.L2);
  } catch (const std::invalid_argument&) {
  } catch (const std::runtime_error&) {
  }
}

// The tube's side: an operating point gives a drive inside the box or a
// reason; the block of the design with parts over and beyond their range is
// sane or refused.
void check_amplifier(const design_result& d, byte_reader& in) {
  const unsigned flags = in.byte();
  operating_point p;
  p.Vp = in.or_extreme(50, 20000);
  p.Ip = in.or_extreme(0.005, 10);
  constexpr amplifier_class classes[] = {amplifier_class::A, amplifier_class::AB1,
                                         amplifier_class::AB2, amplifier_class::B,
                                         amplifier_class::C};
  p.klass = classes[(flags / 4) % 5];
  if (flags & 1) p.Vmin = in.or_extreme(1, 5000);
  if (flags & 2) p.power = in.or_extreme(0.5, 50000);
  drive_outcome drive;
  try {
    drive = drive_of(p);
  } catch (...) {
    require(false, "drive_of throws nothing");
  }
  require(drive.drive.has_value() == (drive.refusal == amplifier_refusal::none),
          "a drive, or else a reason");
  if (drive.drive) {
    require(drive.drive->Rin >= 0.1 && drive.drive->Rin <= 100000, "the drive's Rin is in the box");
    require(drive.drive->Pin >= 1 && drive.drive->Pin <= 25000, "the drive's Pin is in the box");
  }
  // The parts around the design's own network, whatever drive it was made for.
  amplifier_drive own;
  own.Rin = d.inputs.Rin;
  own.Pin = d.inputs.Pin;
  amplifier_parts_request r;
  const unsigned parts = in.byte();
  r.C_out = in.or_extreme(1e-13, 1e-9);
  r.C_stray = in.or_extreme(1e-13, 1e-9);
  if (parts & 1) r.blocking_C = in.or_extreme(1e-12, 1e-7);
  if (parts & 2)
    r.plate_choke = given_choke{in.or_extreme(1e-7, 1e-2), in.or_extreme(1e-13, 1e-10),
                                std::optional<double>(in.or_extreme(5, 500))};
  if (parts & 4) r.safety_choke_L = in.or_extreme(1e-7, 1e-2);
  if (parts & 8) r.frequencies = {in.or_extreme(1e5, 1e8), d.inputs.F};
  amplifier_block b;
  try {
    b = amplifier_parts(d, p, own, r);
  } catch (const std::invalid_argument&) {
    return;
  }
  const char* what = "the amplifier block is sane";
  require(positive(b.blocking.C) && positive(b.blocking.current) && finite(b.blocking.rf_peak),
          what);
  require(positive(b.choke.L) && positive(b.safety.L) && finite(b.safety.current), what);
  if (b.at_f) {
    require(b.at_f->S11 >= 0 && b.at_f->S11 <= 1, what);
    require(b.at_f->efficiency > 0 && b.at_f->efficiency <= 100, what);
  }
}

void check_optimum(const design_inputs& inputs, byte_reader& in) {
  const unsigned flags = in.byte();
  // Thousands of designs: one input in sixteen, over an interval of Qs.
  if (flags % 16 != 0) return;
  optimise_problem p;
  p.inputs = inputs;
  const double q1 = in.on_log_scale(0.5, 60);
  const double q2 = in.on_log_scale(0.5, 300);
  p.Qn1 = q_range{q1, q1 * in.on_log_scale(1, 1.5)};
  p.Qn2 = q_range{q2, q2 * in.on_log_scale(1, 1.5)};
  constexpr optimise_objective objectives[] = {optimise_objective::loss, optimise_objective::kf2,
                                               optimise_objective::band,
                                               optimise_objective::peak_v};
  p.objective = objectives[(flags / 16) % 4];
  if (flags & 64) p.limits.min_KF2_dB = in.on_log_scale(1, 100);
  if (flags & 128) p.limits.max_S11 = in.or_extreme(1e-3, 1);
  p.threads = 1;
  optimum o;
  try {
    o = optimise(p);
  } catch (const std::invalid_argument&) {
    return;
  }
  const char* what = "the optimum is sane";
  require(o.Qn1 >= p.Qn1->low && o.Qn1 <= p.Qn1->high, what);
  require(o.Qn2 >= p.Qn2->low && o.Qn2 <= p.Qn2->high, what);
  require(finite(o.value), what);
  for (const design_with_extras& d : o.designs) {
    check_result(d.result, what);
    check_figures(d.result, d.extras, what);
  }
  for (const constraint_report& c : o.constraints) {
    require(finite(c.limit) && finite(c.value) && finite(c.slack), what);
  }
}

}  // namespace

}  // namespace pinet::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pinet;
  using namespace pinet::fuzzing;
  byte_reader in{data, size};
  const design_inputs inputs = inputs_from(in);
  std::optional<design_with_extras> d;
  try {
    d = design_and_extras(inputs);
  } catch (const std::invalid_argument&) {
    // Outside the box the design refuses, and the optimiser must too.
    check_optimum(inputs, in);
    return 0;
  }
  check_result(d->result, "the design's figures are sane");
  check_figures(d->result, d->extras, "the design's figures are finite");
  check_as_built_and_retune(d->result, in);
  check_ratings(d->result, in);
  check_coils(d->result, in);
  check_amplifier(d->result, in);
  check_optimum(inputs, in);
  return 0;
}

/// \file
/// The eight inputs of one design, in SI units.
#pragma once

#include <span>
#include <string_view>

namespace pinet {

/// The eight inputs, as the dialogue asks for them (F there in MHz).
struct design_inputs {
  double F = 0;      ///< operating frequency, Hz
  double Rin = 0;    ///< resistance the amplifier must see at the input, ohm
  double Rload = 0;  ///< load resistance, ohm
  double Qn1 = 0;    ///< loaded Q of the Pi section
  double Qn2 = 0;    ///< loaded Q of the L section
  double Q01 = 0;    ///< unloaded Q of coil L1
  double Q02 = 0;    ///< unloaded Q of coil L2
  double Pin = 0;    ///< input power, W
};

/// The quantities that the limits speak of: the eight inputs, in the order the
/// dialogue asks for them, and Qn2max = sqrt(Rin/Rload - 1) - 0.01, the
/// exclusive upper limit of Qn2.
enum class quantity { F, Rin, Rload, Qn1, Qn2, Q01, Q02, Pin, Qn2max };

/// Words in the two languages of the outputs.
struct label_pair {
  std::string_view ru;  ///< Russian
  std::string_view en;  ///< English

  /// The words in Russian or in English: the one place that picks.
  constexpr std::string_view in(bool russian) const { return russian ? ru : en; }
};

/// How an input quantity is named, typed, shown and held: the one
/// description that the dialogue, pinet-design, the page and the limits'
/// messages read.
struct input_descriptor {
  quantity q;             ///< the quantity described
  std::string_view name;  ///< "F", "Rin", ... "Qn2max"
  /// The name of pinet-design's option without its dashes and of the page's
  /// field: "freq"; "" for Qn2max, which nobody types.
  std::string_view option;
  /// Its key among the figures of the outputs: "inputs.F_MHz"; "" for Qn2max.
  std::string_view figure;
  std::string_view si_unit;  ///< the unit it is held in: "Hz", "ohm", "W"; "" for a ratio
  label_pair unit;           ///< the unit it is typed in: "МГц" / "MHz"; "" for a ratio
  /// The held value is the typed one times this (1000000 for F, typed in MHz,
  /// held in Hz); the typed value is the held one divided by it.
  double scale;
  /// The results screen shows the held value times this: for F 0.000001, a
  /// product that may differ in its last bit from the division by scale.
  double screen_scale;
  label_pair label;              ///< what it is: "operating frequency, MHz"
  double design_inputs::*field;  ///< where inputs hold it; nullptr for Qn2max
};

/// The eight inputs in the order of the dialogue, then Qn2max.
std::span<const input_descriptor> input_descriptors();

/// The description of q.
const input_descriptor& describe(quantity q);

/// "F", "Rin", ... "Qn2max".
std::string_view quantity_name(quantity q);

/// Qn2max of these resistances, as the dialogue computes it once Rload is
/// accepted.
double qn2_max(double Rin, double Rload);

/// The value of q in inputs (Qn2max computed from Rin and Rload).
double value_of(const design_inputs& inputs, quantity q);

}  // namespace pinet

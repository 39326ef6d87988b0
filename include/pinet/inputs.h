/// \file
/// The eight inputs of one design, in SI units.
#pragma once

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

/// "F", "Rin", ... "Qn2max".
std::string_view quantity_name(quantity q);

/// Qn2max of these resistances, as the dialogue computes it once Rload is
/// accepted.
double qn2_max(double Rin, double Rload);

/// The value of q in inputs (Qn2max computed from Rin and Rload).
double value_of(const design_inputs& inputs, quantity q);

}  // namespace pinet

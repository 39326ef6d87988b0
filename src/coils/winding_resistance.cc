#include <cmath>
#include <numbers>

#include "pinet/coils.h"

namespace pinet {

double winding_ac_resistance(const helix& h, double f) {
  const double d = h.wire_diameter;
  const double wire_length = h.turns * std::hypot(std::numbers::pi * h.mean_diameter, h.pitch);
  const double r_dc = kCopperResistivity * wire_length / (std::numbers::pi * d * d / 4);
  const double shape = h.turns * h.pitch / h.mean_diameter;
  const conductor c{h.wall > 0 ? conductor_kind::tube : conductor_kind::wire, d, h.wall};
  return r_dc * wire_ac_ratio(d, f) * proximity_factor(h.pitch / d, shape) * wall_ratio(c, f);
}

}  // namespace pinet

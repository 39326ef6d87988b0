// Prints the library's estimate of a winding's inductance and resistance at
// a frequency, for the field-solver comparison:
//   coil_estimate MEAN_DIAMETER WIRE_DIAMETER PITCH TURNS F   (m, m, m, -, Hz)
// One JSON object on standard output.
#include <cstdio>
#include <cstdlib>

#include "pinet/coils.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: coil_estimate MEAN_DIAMETER WIRE_DIAMETER PITCH TURNS F\n");
    return 2;
  }
  const pinet::helix h{std::atof(argv[1]), std::atof(argv[3]), std::atof(argv[4]),
                       std::atof(argv[2])};
  const double f = std::atof(argv[5]);
  std::printf("{\"L\": %.17g, \"R_ac\": %.17g, \"wire_ac_ratio\": %.17g, \"proximity\": %.17g}\n",
              pinet::helix_inductance(h), pinet::winding_ac_resistance(h, f),
              pinet::wire_ac_ratio(h.wire_diameter, f),
              pinet::proximity_factor(h.pitch / h.wire_diameter, h.turns * h.pitch / h.mean_diameter));
  return 0;
}

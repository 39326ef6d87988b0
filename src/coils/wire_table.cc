#include <array>
#include <cmath>

#include "pinet/coils.h"

namespace pinet {

namespace {

// The nominal conductor diameters of round enamelled winding wire, IEC
// 60317-0-1, R20 series (ISO 3), mm.
constexpr std::array<double, 35> kDiametersMm = {
    0.100, 0.112, 0.125, 0.140, 0.160, 0.180, 0.200, 0.224, 0.250, 0.280, 0.315, 0.355,
    0.400, 0.450, 0.500, 0.560, 0.630, 0.710, 0.800, 0.900, 1.000, 1.120, 1.250, 1.400,
    1.600, 1.800, 2.000, 2.240, 2.500, 2.800, 3.150, 3.550, 4.000, 4.500, 5.000};

const std::array<double, 35> kDiameters = [] {
  std::array<double, 35> metres{};
  for (std::size_t i = 0; i < kDiametersMm.size(); ++i) metres[i] = kDiametersMm[i] / 1000;
  return metres;
}();

}  // namespace

std::span<const double> wire_diameters() {
  return kDiameters;
}

int nearest_awg(double d) {
  // ASTM B258: d(n) = 0.127 mm * 92^((36 - n)/39).
  const double n = 36 - 39 * std::log(d / 0.127e-3) / std::log(92.0);
  const double rounded = std::round(n);
  if (!(rounded > 0)) return 0;
  if (rounded > 40) return 40;
  return static_cast<int>(rounded);
}

}  // namespace pinet

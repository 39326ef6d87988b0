#include <array>
#include <cmath>

#include "pinet/coils.h"

namespace pinet {

namespace {

// The nominal conductor diameters of round enamelled winding wire, IEC
// 60317-0-1, R20 series (ISO 3), mm, continued in the same series by the
// bare copper wire sold for tank coils (5.6 and 6.3 mm).
constexpr std::array<double, 37> kDiametersMm = {
    0.100, 0.112, 0.125, 0.140, 0.160, 0.180, 0.200, 0.224, 0.250, 0.280, 0.315, 0.355, 0.400,
    0.450, 0.500, 0.560, 0.630, 0.710, 0.800, 0.900, 1.000, 1.120, 1.250, 1.400, 1.600, 1.800,
    2.000, 2.240, 2.500, 2.800, 3.150, 3.550, 4.000, 4.500, 5.000, 5.600, 6.300};

const std::array<double, 37> kDiameters = [] {
  std::array<double, 37> metres{};
  for (std::size_t i = 0; i < kDiametersMm.size(); ++i) metres[i] = kDiametersMm[i] / 1000;
  return metres;
}();

constexpr double kInch = 25.4e-3;

// Copper tubing by outside diameter and wall, m, in the order tried.
// Metric: EN 1057, the annealed tube sold in coils (6, 8, 10, 12, 15 mm by
// 1 mm). Inch: ASTM B280, air-conditioning and refrigeration tube, soft
// (1/8 to 3/4 inch), its standard walls.
struct tube_size {
  double diameter;
  double wall;
};

constexpr tube_size kTubes[] = {{0.125 * kInch, 0.030 * kInch},
                                {3.0 / 16 * kInch, 0.030 * kInch},
                                {6e-3, 1e-3},
                                {0.250 * kInch, 0.030 * kInch},
                                {5.0 / 16 * kInch, 0.032 * kInch},
                                {8e-3, 1e-3},
                                {0.375 * kInch, 0.032 * kInch},
                                {10e-3, 1e-3},
                                {12e-3, 1e-3},
                                {0.500 * kInch, 0.032 * kInch},
                                {15e-3, 1e-3},
                                {0.625 * kInch, 0.035 * kInch},
                                {0.750 * kInch, 0.035 * kInch}};

const auto kConductors = [] {
  std::array<conductor, kDiameters.size() + std::size(kTubes)> table{};
  std::size_t i = 0;
  for (double d : kDiameters) table[i++] = {conductor_kind::wire, d, 0};
  for (const tube_size& t : kTubes) table[i++] = {conductor_kind::tube, t.diameter, t.wall};
  return table;
}();

}  // namespace

std::span<const double> wire_diameters() {
  return kDiameters;
}

std::span<const conductor> conductor_table() {
  return kConductors;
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

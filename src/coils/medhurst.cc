#include <algorithm>
#include <array>
#include <cmath>

#include "pinet/coils.h"

namespace pinet {

namespace {

// Medhurst's proximity factors: the measured resistance of a single-layer
// coil over that of its wire straight, at high frequency (wire many skin
// depths thick). R. G. Medhurst, "H.F. resistance and self-capacitance of
// single-layer solenoids", Wireless Engineer 24 (1947) 35-43 and 80-92,
// Table. Rows: wire diameter / pitch; columns: length / diameter, the last
// for an infinitely long coil. The row d/p = 0 is the isolated wire, 1 by
// definition.
constexpr std::array<double, 11> kWireOverPitch = {0,   0.1, 0.2, 0.3, 0.4, 0.5,
                                                   0.6, 0.7, 0.8, 0.9, 1.0};
constexpr std::array<double, 11> kShapes = {0, 0.2, 0.4, 0.6, 0.8, 1, 2, 4, 6, 8, 10};
constexpr std::array<std::array<double, 12>, 11> kFactors = {{
    {1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.000, 1.00, 1.000},
    {1.02, 1.02, 1.03, 1.03, 1.03, 1.03, 1.04, 1.04, 1.04, 1.040, 1.04, 1.050},
    {1.07, 1.08, 1.08, 1.10, 1.10, 1.10, 1.13, 1.15, 1.16, 1.165, 1.17, 1.190},
    {1.16, 1.19, 1.21, 1.22, 1.23, 1.24, 1.28, 1.32, 1.34, 1.340, 1.35, 1.395},
    {1.20, 1.29, 1.33, 1.38, 1.42, 1.45, 1.50, 1.54, 1.56, 1.570, 1.58, 1.650},
    {1.44, 1.48, 1.54, 1.60, 1.64, 1.67, 1.74, 1.78, 1.80, 1.810, 1.83, 1.930},
    {1.74, 1.77, 1.83, 1.89, 1.92, 1.94, 1.98, 2.01, 2.03, 2.080, 2.10, 2.220},
    {2.12, 2.20, 2.28, 2.38, 2.44, 2.47, 2.32, 2.27, 2.29, 2.340, 2.27, 2.510},
    {2.74, 2.83, 2.97, 3.10, 3.20, 3.17, 2.74, 2.60, 2.60, 2.620, 2.65, 2.815},
    {3.73, 3.84, 3.99, 4.11, 4.17, 4.10, 3.36, 3.05, 2.92, 2.900, 2.93, 3.110},
    {5.31, 5.45, 5.65, 5.80, 5.80, 5.55, 4.10, 3.54, 3.31, 3.200, 3.23, 3.410},
}};

// Where x lies in the ascending grid: the index of the cell and the fraction
// into it, held at the ends.
struct cell {
  std::size_t index;
  double fraction;
};

template <std::size_t n>
cell locate(const std::array<double, n>& grid, double x) {
  if (x <= grid.front()) return {0, 0};
  if (x >= grid.back()) return {n - 2, 1};
  std::size_t i = 0;
  while (x > grid[i + 1]) ++i;
  return {i, (x - grid[i]) / (grid[i + 1] - grid[i])};
}

// The factor of row `row` at length/diameter `shape`: linear in the shape up
// to 10, beyond it linear in diameter/length towards the infinite coil.
double along_row(std::size_t row, double shape) {
  const std::array<double, 12>& r = kFactors[row];
  if (shape >= kShapes.back()) {
    const double t = 1 - kShapes.back() / shape;  // 0 at 10, 1 at infinity
    return r[10] + t * (r[11] - r[10]);
  }
  const cell c = locate(kShapes, shape);
  return r[c.index] + c.fraction * (r[c.index + 1] - r[c.index]);
}

}  // namespace

double proximity_factor(double pitch_wires, double shape) {
  const cell c = locate(kWireOverPitch, 1 / pitch_wires);
  const double low = along_row(c.index, shape);
  const double high = along_row(c.index + 1, shape);
  return low + c.fraction * (high - low);
}

double self_capacitance(double mean_diameter, double length) {
  // Medhurst (1947), his fit to his measurements, D and l in cm, C in pF:
  // C = 0.1126 l + 0.08 D + 0.27 D sqrt(D/l).
  const double D = mean_diameter * 100;
  const double l = length * 100;
  return (0.1126 * l + 0.08 * D + 0.27 * D * std::sqrt(D / l)) * 1e-12;
}

}  // namespace pinet

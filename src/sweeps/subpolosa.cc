#include "sweeps/subpolosa.h"

#include <cmath>
#include <cstddef>
#include <memory>

#include "analysis/network.h"
#include "sweeps/levels.h"
#include "sweeps/sweep_blocks.h"

namespace pinet::subpolosa {

sweep_grid delta(double F, double origin, double upper) {
  double df = 0;
  if (F < 1100000) {
    df = 500;
  } else if (F < 30100000) {
    df = std::round(329.31 + 0.0001552 * F);
  } else {
    df = 5000;
  }
  return {origin, df, static_cast<int>(std::round((upper - origin) / df))};
}

int reflection_point_count(double lower, double upper, int K) {
  return K - static_cast<int>(std::round((lower * K) / upper));
}

double response_band_width(const double* freq, const double* level, int K) {
  auto within_1db = [level](int k) { return level[k] <= 1; };

  // A band exit is an out-of-band point right after an in-band point whose
  // level is above 0.
  int exits = 0;
  int first_exits[2] = {0, 0};
  for (int k = 1; k < K; ++k) {
    if (!within_1db(k) && within_1db(k - 1) && level[k - 1] > 0) {
      if (exits < 2) first_exits[exits] = k;
      ++exits;
    }
  }
  int discard_through = -1;
  if (exits == 2) discard_through = first_exits[0];
  if (exits == 3) discard_through = first_exits[1];
  auto in_band = [&](int k) { return k > discard_through && within_1db(k); };

  int m = 0;
  for (int k = 0; k < K; ++k) {
    if (in_band(k) && level[k] > 0) ++m;
  }
  if (m == 0) return 0;
  // P(1) and P(m): the first and the m-th in-band frequency, counting every
  // in-band point, those of level 0 included.
  double first = 0;
  int seen = 0;
  for (int k = 0; k < K; ++k) {
    if (!in_band(k)) continue;
    if (++seen == 1) first = freq[k];
    if (seen == m) return freq[k] - first;
  }
  return 0;  // not reached: there are at least m in-band points
}

namespace {

// The main pass over the response grid, shared by the twins: ratio_of(u)
// turns the load voltage at a grid point into the ratio whose logarithm is
// its level; reference_squared, the same at every point, is that ratio
// squared times |u|^2.
template <typename Ratio>
double response_sweep(const lane_kernels& kernels, const element_values& v, cplx e, double rs,
                      double Rload, const sweep_grid& g, double reference_squared, Ratio ratio_of) {
  const int K = g.K;
  // One work table for the call, frequencies then levels; every entry is
  // written before it is read. Points decided early hold stand-in levels.
  const std::unique_ptr<double[]> table =
      std::make_unique_for_overwrite<double[]>(2 * static_cast<std::size_t>(K));
  double* const freq = table.get();
  double* const level = freq + K;
  const response_screen screen(reference_squared);
  const double e2 = squared_magnitude(e);
  for_each_grid_block(g.origin, g.df, K, [&](int start, const double* f, int n) {
    side_block sides;
    double m2[kSweepBlock];
    kernels.input_sides(v, f, n, Rload, sides);
    kernels.load_voltages_squared(sides, e2, rs, Rload, m2);
    for (int j = 0; j < n; ++j) {
      freq[start + j] = f[j];
      // The load voltage itself is formed only where the decision is in doubt.
      level[start + j] = screen.level(
          m2[j], [&] { return response_level(ratio_of(drive(sides.at(j), e, rs, Rload).Uload)); });
    }
  });
  return response_band_width(freq, level, K);
}

}  // namespace

double fpolosa1(const driven_elements& d, const sweep_grid& g, const lane_kernels& k) {
  const element_values& v = d.v;
  const cplx E = d.E;
  const double Rload = d.t.Rload;
  const double rs = 10 * d.t.Rin;
  const int K = g.K;
  const double df = g.df;

  // Reference: the largest load voltage over the upper part of the range, on
  // a grid of its own: the points i0 ... K from K*df/1.6 upwards.
  const int i0 = static_cast<int>(K / 1.6);
  const double first = static_cast<double>(K) * df / 1.6;
  double reference = 0;
  const double e2 = squared_magnitude(E);
  for_each_grid_block(first, df, K - i0 + 1, [&](int, const double* f, int n) {
    side_block sides;
    double m2[kSweepBlock];
    k.input_sides(v, f, n, Rload, sides);
    k.load_voltages_squared(sides, e2, rs, Rload, m2);
    for (int j = 0; j < n; ++j) {
      // Only a point that may exceed the largest so far needs its magnitude.
      if (magnitude_certainly_below(m2[j], reference)) continue;
      const double magnitude = abs(drive(sides.at(j), E, rs, Rload).Uload);
      if (magnitude > reference) reference = magnitude;
    }
  });
  return response_sweep(k, v, E, rs, Rload, g, reference * reference,
                        [reference](cplx u) { return reference / abs(u); });
}

double fpolosa2(const driven_elements& d, const sweep_grid& g, const cplx& Uout,
                const lane_kernels& k) {
  return response_sweep(k, d.v, d.E, d.t.Rin, d.t.Rload, g, squared_magnitude(Uout),
                        [&Uout](cplx u) { return abs(Uout / u); });
}

}  // namespace pinet::subpolosa

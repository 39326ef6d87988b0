// The sweep blocks at every vector width that the processor has, against
// point-by-point evaluation, bit for bit, in the Windows build (which has no
// GoogleTest). A wide register spilled to a misaligned stack slot with an
// aligned move would end the program here.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>

#include "sweeps/levels.h"
#include "sweeps/sweep_blocks.h"

namespace {

using namespace pinet;

bool same(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Mismatching points at width w over many seeded designs.
int mismatches(lane_width w) {
  std::mt19937_64 random(11);
  auto between = [&random](double low, double high) {
    const double unit = static_cast<double>(random() >> 11) * 0x1.0p-53;
    return low * std::pow(high / low, unit);
  };
  int bad = 0;
  for (int design = 0; design < 2000; ++design) {
    const element_values v{between(1e-12, 1e-6), between(1e-12, 1e-6), between(1e-8, 1e-3),
                           between(1e-8, 1e-3),  between(10, 1000),    between(10, 1000)};
    const double Rload = between(0.1, 100000);
    const double e2 = between(1e-3, 1e9);
    const double rs = between(0.1, 1e6);
    const int n = design % 3 == 0 ? 1 + design % kSweepBlock : kSweepBlock;
    double f[kSweepBlock];
    for (int j = 0; j < n; ++j) f[j] = between(1e3, 1.1e8);
    side_block sides;
    double m2[kSweepBlock];
    kernels_for(w).input_sides(v, f, n, Rload, sides);
    kernels_for(w).load_voltages_squared(sides, n, e2, rs, Rload, m2);
    for (int j = 0; j < n; ++j) {
      const input_side a = build_input_side(elements_at_frequency(v, f[j]), Rload);
      const input_side b = sides.at(j);
      const bool ok = same(a.Za.re, b.Za.re) && same(a.Za.im, b.Za.im) && same(a.Zb.re, b.Zb.re) &&
                      same(a.Zb.im, b.Zb.im) && same(a.Zc.re, b.Zc.re) && same(a.Zc.im, b.Zc.im) &&
                      same(a.Zin.re, b.Zin.re) && same(a.Zin.im, b.Zin.im) &&
                      same(m2[j], load_voltage_squared(a, e2, rs, Rload));
      if (!ok) ++bad;
    }
  }
  return bad;
}

}  // namespace

int main() {
  int failures = 0;
  for (lane_width w : {lane_width::two, lane_width::four, lane_width::eight}) {
    const int lanes = static_cast<int>(w);
    if (!lane_width_available(w)) {
      std::printf("%d lanes: not on this processor\n", lanes);
      continue;
    }
    const int bad = mismatches(w);
    std::printf("%d lanes: %d points differ\n", lanes, bad);
    if (bad) ++failures;
  }
  std::printf("sweeps use %d lanes\n", static_cast<int>(widest_lane_width()));
  return failures ? 1 : 0;
}

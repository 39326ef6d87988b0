// The bounds of a stretch against the values the kernels compute at every
// point of it, on random stretches of random designs: a computed value
// outside its bound is a fault of the bound, whatever its size.
#include "sweeps/block_bounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "design/pipeline.h"
#include "support/design_sample.h"
#include "support/seeded_draws.h"
#include "sweeps/grid_points.h"
#include "sweeps/response_bands.h"
#include "sweeps/sweep_blocks.h"

namespace pinet {
namespace {

bool holds(span s, double x) {
  return s.lo <= x && x <= s.hi;
}

TEST(BlockBounds, HoldEveryComputedValueOfRandomStretches) {
  int decided_out = 0, decided_in = 0, within_1db = 0, stretches = 0;
  for (std::uint64_t i = 0; i < 300; ++i) {
    const design_inputs in = testing::sampled_design(i);
    const design_result r = synthesize_and_analyse(in);
    const element_values v = element_values_of(r);
    const sweep_grid g =
        sweep_grid_for(in.F, kGridOrigin, response_upper_edge(in.F, r.synthesis.Qn1));
    const grid_points points(g.origin, g.df, g.K);
    testing::seeded_draws draw(1000 + i);
    const double e2 = squared_magnitude(r.match.E);
    const response_screen screen(squared_magnitude(r.match.V_load));
    const s11_screen s11(0.1);
    for (int t = 0; t < 20; ++t) {
      const int n = std::min(g.K, 2 + static_cast<int>(draw.log_uniform(1, 2048)));
      const int start = static_cast<int>(draw.uniform(0, g.K - n));
      const side_spans s =
          bound_input_sides(v, points.at(start), points.at(start + n - 1), in.Rload);
      if (!s.ok) continue;
      ++stretches;
      const span m2_u = bound_load_voltage_squared(s, e2, in.Rin, in.Rload);
      const span m2_i = bound_load_voltage_squared(s, e2, 10 * in.Rin, in.Rload);
      const double stand_in = response_stand_in_over(m2_u, screen);
      const double s11_stand_in = s11_stand_in_over(s, s11, in.Rin);
      // The bound for the reflection alone decides as the whole bound does.
      const side_spans for_s11 = bound_input_sides(v, points.at(start), points.at(start + n - 1),
                                                   in.Rload, side_use::reflection);
      ASSERT_EQ(s11_stand_in_over(for_s11, s11, in.Rin), s11_stand_in);
      ASSERT_EQ(bound_load_voltage_squared(for_s11, e2, in.Rin, in.Rload).hi, 0);
      const bool in_1db = response_within_1db_over(m2_u, screen);
      within_1db += in_1db;
      decided_out += stand_in == response_screen::kOutOfBand;
      decided_in += stand_in == response_screen::kInBand;
      for (int first = 0; first < n; first += kSweepBlock) {
        const int count = std::min(kSweepBlock, n - first);
        double f[kSweepBlock];
        points.fill(start + first, count, f);
        side_block sides;
        double u[kSweepBlock], i10[kSweepBlock], out[kSweepBlock];
        widest_kernels().input_sides(v, f, count, in.Rload, sides);
        widest_kernels().load_voltages_squared(sides, count, e2, in.Rin, in.Rload, u);
        widest_kernels().load_voltages_squared(sides, count, e2, 10 * in.Rin, in.Rload, i10);
        widest_kernels().response_stand_ins(u, count, screen, out);
        for (int j = 0; j < count; ++j) {
          const input_side p = sides.at(j);
          const bool inside = holds(s.Za.re, p.Za.re) && holds(s.Za.im, p.Za.im) &&
                              holds(s.Zb.re, p.Zb.re) && holds(s.Zb.im, p.Zb.im) &&
                              holds(s.Zc.re, p.Zc.re) && holds(s.Zc.im, p.Zc.im) &&
                              holds(s.Zin.re, p.Zin.re) && holds(s.Zin.im, p.Zin.im);
          ASSERT_TRUE(inside) << "design " << i << " f " << f[j];
          if (m2_u.hi > 0) {
            ASSERT_TRUE(holds(m2_u, u[j])) << "design " << i << " f " << f[j];
          }
          if (m2_i.hi > 0) {
            ASSERT_TRUE(holds(m2_i, i10[j])) << "design " << i << " f " << f[j];
          }
          if (stand_in != response_screen::kUndecided) {
            ASSERT_EQ(out[j], stand_in);
          }
          if (in_1db) {
            // As the exact bands decide a point: the stand-in, else the level.
            const double level = screen.level(u[j], [&] {
              return response_level(abs(r.match.V_load) /
                                    abs(drive(p, r.match.E, in.Rin, in.Rload).V_load));
            });
            ASSERT_LE(level, 1) << "design " << i << " f " << f[j];
          }
          if (s11_stand_in != s11_screen::kUndecided) {
            ASSERT_EQ(s11.stand_in(p.Zin.re, p.Zin.im, in.Rin), s11_stand_in);
          }
        }
      }
    }
  }
  // The bounds must also decide: stretches out of band and in band both.
  EXPECT_GT(stretches, 2500);
  EXPECT_GT(decided_out, 500);
  EXPECT_GT(decided_in, 20);
  EXPECT_GT(within_1db, decided_in);
}

// The grid's points at any index, the same bits as the walk that adds the
// step point after point, on grids whose first point is not whole.
TEST(GridPoints, AsTheWalkAddingTheStep) {
  for (const double first : {712345.67, 1000.0, 0.1 * 7123456.7, 56250000.0 / 3, 1.5e6 + 0.25}) {
    const double df = 5001;
    const int count = 19000;
    const grid_points points(first, df, count);
    std::vector<double> walked;
    for_each_grid_block(first, df, count, [&](int, const double* f, int n) {
      walked.insert(walked.end(), f, f + n);
    });
    std::vector<double> filled(count);
    points.fill(0, count, filled.data());
    for (int i = 0; i < count; ++i) {
      ASSERT_EQ(points.at(i), walked[i]) << first << " point " << i;
      ASSERT_EQ(filled[i], walked[i]) << first << " point " << i;
    }
  }
}

}  // namespace
}  // namespace pinet

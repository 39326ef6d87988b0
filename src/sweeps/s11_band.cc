#include "sweeps/s11_band.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>

#include "analysis/network.h"
#include "sweeps/block_bounds.h"
#include "sweeps/grid_points.h"
#include "sweeps/levels.h"
#include "sweeps/skipping.h"
#include "sweeps/sweep_blocks.h"
#include "sweeps/table_scan.h"

namespace pinet {

namespace {
constexpr double kLevel = 0.1;
constexpr int kStoredCrossings = 5;
}  // namespace

double s11_band_width(const double* freq, const double* s11, int n) {
  int count = 0;
  double e[kStoredCrossings] = {0, 0, 0, 0, 0};
  const auto crosses = [s11](int i) {
    const bool down = (s11[i - 1] > kLevel) & (s11[i] < kLevel);
    const bool up = (s11[i - 1] < kLevel) & (s11[i] > kLevel);
    return down | up;
  };
  for (int i = 1; i < n;) {
    // Crossings are few: a chunk is first tested whole, without branches,
    // and walked point by point only when it holds one.
    // A crossing changes the side of the level (above or not): a chunk on
    // one side with the point before it holds none.
    if (i + kScanChunk <= n) {
      if (chunk_on_side(s11 + i, kLevel, s11[i - 1] > kLevel)) {
        i += kScanChunk;
        continue;
      }
    }
    for (const int stop = std::min(n, i + kScanChunk); i < stop; ++i) {
      if (!crosses(i)) continue;
      if (count < kStoredCrossings) e[count] = freq[i - 1];
      ++count;
    }
  }
  if (count == 1) return e[0];
  if (count >= 2 && count <= kStoredCrossings) return e[count - 1] - e[count - 2];
  return 0;
}

double s11_band(const element_values& v, const terminations& t, const reflection_grid& g,
                const lane_kernels& k, const walk_plan& plan) {
  const int n = g.n;
  // One work table for the call, frequencies then magnitudes; every entry
  // is written before it is read. Points decided early hold stand-ins. Not
  // make_unique_for_overwrite: Emscripten's libc++ lacks it.
  const std::unique_ptr<double[]> table =
      std::unique_ptr<double[]>(new double[2 * static_cast<std::size_t>(n)]);
  double* const freq = table.get();
  double* const s11 = freq + n;
  const s11_screen screen(kLevel);
  const auto take_block = [&](int start, const double* f, int count) {
    side_block sides;
    k.input_sides(v, f, count, t.Rload, sides);
    double* const out = s11 + start;
    if (k.s11_stand_ins(sides, count, screen, t.Rin, out)) {
      for (int j = 0; j < count; ++j) {
        if (out[j] == s11_screen::kUndecided) {
          out[j] = reflection_magnitude(cplx{sides.zin_re[j], sides.zin_im[j]}, cplx{t.Rin, 0.0});
        }
      }
    }
  };
  if (plan.walk == sweep_walk::full) {
    for_each_grid_block(g.lower, g.df, n, [&](int start, const double* f, int count) {
      for (int j = 0; j < count; ++j) freq[start + j] = f[j];
      take_block(start, f, count);
    });
    if (plan.counts != nullptr) plan.counts->computed += n;
    copy_tables(plan, freq, n, 2);
    return s11_band_width(freq, s11, n);
  }

  // A stretch whose bound puts every point on one side of the level holds
  // the stand-in that each point would get.
  // The band width reads the frequency only of the point before a crossing,
  // which is computed or the last of a skipped stretch.
  const grid_points points(g.lower, g.df, n);
  // Compared with the full walk, an entry read but never set shows as NaN.
  if (plan.tables != nullptr) std::fill_n(freq, n, std::numeric_limits<double>::quiet_NaN());
  const auto decide = [&](int start, int count) {
    const double last = points.at(start + count - 1);
    const double stand_in =
        s11_stand_in_over(bound_input_sides(v, points.at(start), last, t.Rload), screen, t.Rin);
    if (stand_in == s11_screen::kUndecided) return false;
    std::fill_n(s11 + start, count, stand_in);
    freq[start + count - 1] = last;
    if (plan.counts != nullptr) plan.counts->skipped += count;
    return true;
  };
  const auto compute = [&](int start, int count) {
    points.fill(start, count, freq + start);
    take_block(start, freq + start, count);
    if (plan.counts != nullptr) plan.counts->computed += count;
  };
  split_blocks(0, n, decide, compute);
  const double width = s11_band_width(freq, s11, n);
  if (plan.tables != nullptr) {
    points.fill(0, n, freq);  // every entry, for the comparison
    copy_tables(plan, freq, n, 2);
  }
  return width;
}

}  // namespace pinet

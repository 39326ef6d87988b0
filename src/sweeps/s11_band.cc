#include "sweeps/s11_band.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "analysis/network.h"
#include "sweeps/block_bounds.h"
#include "sweeps/grid_points.h"
#include "sweeps/levels.h"
#include "sweeps/skipping.h"
#include "sweeps/sweep_blocks.h"
#include "sweeps/table_runs.h"
#include "sweeps/table_scan.h"

namespace pinet {

namespace {
constexpr double kLevel = 0.1;
}  // namespace

s11_crossings s11_crossings_of(const double* s11, int n, table_runs runs) {
  s11_crossings c;
  const auto crosses = [](double before, double after) {
    const bool down = (before > kLevel) & (after < kLevel);
    const bool up = (before < kLevel) & (after > kLevel);
    return down | up;
  };
  const auto record = [&c](int before) {
    if (c.count < kStoredCrossings) c.before[c.count] = before;
    ++c.count;
  };
  double last = 0;  // the magnitude of the point before the piece
  for_each_piece(
      n, runs,
      [&](int first, int end) {
        int i = first;
        if (i > 0 && crosses(last, s11[i])) record(i - 1);
        for (++i; i < end;) {
          // Crossings are few: a chunk is first tested whole, without
          // branches, and walked point by point only when it holds one. A
          // crossing changes the side of the level (above or not): a chunk
          // on one side with the point before it holds none.
          if (i + kScanChunk <= end && chunk_on_side(s11 + i, kLevel, s11[i - 1] > kLevel)) {
            i += kScanChunk;
            continue;
          }
          for (const int stop = std::min(end, i + kScanChunk); i < stop; ++i) {
            if (crosses(s11[i - 1], s11[i])) record(i - 1);
          }
        }
        last = s11[end - 1];
      },
      [&](const table_run& r) {
        if (r.start > 0 && crosses(last, r.value)) record(r.start - 1);
        last = r.value;
      });
  return c;
}

double s11_band_width(const double* freq, const double* s11, int n) {
  return s11_width(s11_crossings_of(s11, n), [freq](int i) { return freq[i]; });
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

  // A stretch whose bound puts every point on one side of the level is a
  // run of the stand-in that each point would get (sweeps/table_runs.h). The
  // band width takes the frequencies of the points before its crossings
  // from the grid.
  const grid_points points(g.lower, g.df, n);
  std::vector<table_run> runs;
  // Compared with the full walk, a magnitude read but never set shows as NaN.
  if (plan.tables != nullptr) std::fill_n(s11, n, std::numeric_limits<double>::quiet_NaN());
  const auto decide = [&](int start, int count) {
    const double stand_in =
        s11_stand_in_over(bound_input_sides(v, points.at(start), points.at(start + count - 1),
                                            t.Rload, side_use::reflection),
                          screen, t.Rin);
    if (stand_in == s11_screen::kUndecided) return false;
    runs.push_back({start, count, stand_in});
    if (plan.counts != nullptr) plan.counts->skipped += count;
    return true;
  };
  const auto compute = [&](int start, int count) {
    points.fill(start, count, freq + start);
    take_block(start, freq + start, count);
    if (plan.counts != nullptr) plan.counts->computed += count;
  };
  split_blocks(0, n, computed_run_limit(k.width), decide, compute);
  const double width =
      s11_width(s11_crossings_of(s11, n, runs), [&points](int i) { return points.at(i); });
  if (plan.tables != nullptr) {
    // Every entry, for the comparison.
    points.fill(0, n, freq);
    fill_runs(runs, s11);
    copy_tables(plan, freq, n, 2);
  }
  return width;
}

}  // namespace pinet

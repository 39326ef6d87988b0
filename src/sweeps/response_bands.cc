#include "sweeps/response_bands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "analysis/network.h"
#include "sweeps/block_bounds.h"
#include "sweeps/grid_points.h"
#include "sweeps/levels.h"
#include "sweeps/response_peak.h"
#include "sweeps/skipping.h"
#include "sweeps/sweep_blocks.h"
#include "sweeps/table_runs.h"
#include "sweeps/table_scan.h"

namespace pinet {

namespace {

// The grid step, Hz: kFineStep below kFineBelow, kCoarseStep from
// kCoarseFrom, and between them a whole number of hertz growing with F,
// round(kStepAtZero + kStepPerHz*F), which joins the two: 500 Hz at 1.1 MHz,
// 5001 Hz at 30.1 MHz.
constexpr double kFineBelow = 1100000;
constexpr double kFineStep = 500;
constexpr double kCoarseFrom = 30100000;
constexpr double kCoarseStep = 5000;
constexpr double kStepAtZero = 329.31;
constexpr double kStepPerHz = 0.0001552;

// The reference of the I response, its largest load voltage, is taken over
// the upper part of the grid only: from the point K/kReferenceFrom, about
// 0.81*F for the upper edge 1.3*F (0.94*F for 1.5*F), to the top. The grid
// bandwidth band_I is defined against that reference, so the bound is part
// of the figure, not a shortcut: the exact band (exact_bands.h) searches the
// whole range instead.
constexpr double kReferenceFrom = 1.6;

}  // namespace

sweep_grid sweep_grid_for(double F, double origin, double upper) {
  double df = 0;
  if (F < kFineBelow) {
    df = kFineStep;
  } else if (F < kCoarseFrom) {
    df = std::round(kStepAtZero + kStepPerHz * F);
  } else {
    df = kCoarseStep;
  }
  return {origin, df, static_cast<int>(std::round((upper - origin) / df))};
}

int reflection_point_count(double lower, double upper, int K) {
  return K - static_cast<int>(std::round((lower * K) / upper));
}

namespace {

// A run of in-band points [first, end), above_zero of them of a level above 0.
struct in_band_run {
  int first, end;
  long above_zero;
};

// The in-band runs of a table and its band exits, the table read in grid
// order a piece at a time. A band exit is an out-of-band point right after
// an in-band point whose level is above 0.
class band_scan {
 public:
  // count points from k in band, above_zero of them above 0, the last of
  // level last_level.
  void in_band(int k, int count, long above_zero, double last_level) {
    if (count == 0) return;
    if (!open_) runs_.push_back({k, k, 0});
    open_ = true;
    runs_.back().end = k + count;
    runs_.back().above_zero += above_zero;
    last_level_ = last_level;
  }
  // Point k, and maybe some after it, out of band.
  void out_of_band(int k) {
    if (!open_) return;
    open_ = false;
    if (last_level_ > 0) {
      if (exits_ < 2) first_exits_[exits_] = k;
      ++exits_;
    }
  }
  // The held entries [k, end) of level: long runs on one side a chunk at a
  // time.
  void dense(const double* level, int k, int end) {
    while (k < end) {
      if (!open_) {
        while (k + kScanChunk <= end && chunk_out_of_band(level + k)) k += kScanChunk;
        while (k < end && !(level[k] <= 1)) ++k;
        if (k == end) return;
      }
      const int first = k;
      long above_zero = 0;
      for (; k + kScanChunk <= end && chunk_in_band(level + k); k += kScanChunk) {
        if (chunk_above_zero(level + k)) {
          above_zero += kScanChunk;
        } else {
          for (int j = 0; j < kScanChunk; ++j) above_zero += level[k + j] > 0;
        }
      }
      for (; k < end && level[k] <= 1; ++k) above_zero += level[k] > 0;
      if (k > first) in_band(first, k - first, above_zero, level[k - 1]);
      if (k < end) out_of_band(k++);
    }
  }
  void run(const table_run& r) {
    if (r.value <= 1) {
      in_band(r.start, r.n, r.value > 0 ? r.n : 0, r.value);
    } else {
      out_of_band(r.start);
    }
  }

  // P(1) and P(m) after the discard.
  band_points points() const {
    int discard_through = -1;
    if (exits_ == 2) discard_through = first_exits_[0];
    if (exits_ == 3) discard_through = first_exits_[1];
    // The kept points are the in-band points after discard_through, which
    // ends a run: whole runs are dropped. m counts those of level above 0;
    // P(1) and P(m) are the first and the m-th kept point, counting every
    // kept point, those of level 0 included.
    long m = 0;
    int first_kept = -1;
    for (const in_band_run& r : runs_) {
      if (r.first <= discard_through) continue;
      m += r.above_zero;
      if (first_kept < 0) first_kept = r.first;
    }
    if (m == 0) return {};
    long before = m - 1;  // kept points before P(m)
    for (const in_band_run& r : runs_) {
      if (r.first <= discard_through) continue;
      const long length = r.end - r.first;
      if (before < length) return {first_kept, r.first + static_cast<int>(before)};
      before -= length;
    }
    return {};  // not reached: m kept points exist
  }

 private:
  std::vector<in_band_run> runs_;
  bool open_ = false;
  double last_level_ = 0;
  int exits_ = 0;
  int first_exits_[2] = {0, 0};
};

}  // namespace

band_points response_band_points(const double* level, int K, table_runs runs) {
  band_scan scan;
  for_each_piece(
      K, runs, [&](int k, int end) { scan.dense(level, k, end); },
      [&](const table_run& r) { scan.run(r); });
  return scan.points();
}

double response_band_width(const double* freq, const double* level, int K) {
  const band_points p = response_band_points(level, K);
  return p.first < 0 ? 0 : freq[p.last] - freq[p.first];
}

namespace {

// One response of the main pass: the source resistance, and the reference
// against which a load voltage u gives the ratio whose logarithm is the
// level: |V_load/u| for u_response_band, reference/|u| for i_response_band.
struct response {
  double rs;
  bool against_v_load;
  cplx V_load;
  double reference;

  double ratio(cplx u) const { return against_v_load ? abs(V_load / u) : reference / abs(u); }
  // The ratio squared times |u|^2, the same at every point.
  double reference_squared() const {
    return against_v_load ? squared_magnitude(V_load) : reference * reference;
  }
};

// The points of a block into a walk of load_voltage_peak; exact(j) is the
// exact magnitude of point j.
template <typename Exact>
void walk_block(peak_walk& walk, const double* f, int n, const double* m2, Exact exact) {
  double best2 = walk.value2;
  double best_f = walk.f;
  for (int j = 0; j < n; ++j) {
    const double value2 = walk_value2(m2[j], [&] { return exact(j); });
    if (value2 > best2) {
      best2 = value2;
      best_f = f[j];
    }
  }
  walk.value2 = best2;
  walk.f = best_f;
  walk.points += n;
}

response against_v_load(double rs, cplx V_load) {
  return {rs, true, V_load, 0};
}

response against_reference(double rs, double reference) {
  return {rs, false, {}, reference};
}

// The main pass over the response grid for one or two responses, every point
// computed (the reference of the skipping walk): the input
// side of the network is evaluated once per point for all of them. Returns
// the band width of each.
// With a peak_walk, the pass also walks the first response's load voltage as
// load_voltage_peak would over the same points (sweeps/response_peak.h).
template <std::size_t N>
std::array<double, N> response_widths_full(const lane_kernels& kernels, const element_values& v,
                                           cplx e, double Rload, const sweep_grid& g,
                                           const std::array<response, N>& responses,
                                           peak_walk* first_walk, const walk_plan& plan) {
  const int K = g.K;
  // One work table for the call, frequencies then the levels of each
  // response; every entry is written before it is read. Points decided early
  // hold stand-in levels. Not make_unique_for_overwrite: Emscripten's libc++
  // lacks it.
  const std::unique_ptr<double[]> table =
      std::unique_ptr<double[]>(new double[(N + 1) * static_cast<std::size_t>(K)]);
  double* const freq = table.get();
  std::array<response_screen, N> screens{};
  for (std::size_t r = 0; r < N; ++r)
    screens[r] = response_screen(responses[r].reference_squared());
  const double e2 = squared_magnitude(e);
  for_each_grid_block(g.origin, g.df, K, [&](int start, const double* f, int n) {
    side_block sides;
    kernels.input_sides(v, f, n, Rload, sides);
    for (int j = 0; j < n; ++j) freq[start + j] = f[j];
    for (std::size_t r = 0; r < N; ++r) {
      const response& resp = responses[r];
      double* const level = freq + (r + 1) * static_cast<std::size_t>(K);
      double m2[kSweepBlock];
      kernels.load_voltages_squared(sides, n, e2, resp.rs, Rload, m2);
      if (r == 0 && first_walk != nullptr)
        walk_block(*first_walk, f, n, m2,
                   [&](int j) { return abs(drive(sides.at(j), e, resp.rs, Rload).V_load); });
      // The load voltage itself is formed only where the decision is in
      // doubt.
      double* const out = level + start;
      if (kernels.response_stand_ins(m2, n, screens[r], out)) {
        for (int j = 0; j < n; ++j) {
          if (out[j] == response_screen::kUndecided) {
            out[j] = response_level(resp.ratio(drive(sides.at(j), e, resp.rs, Rload).V_load));
          }
        }
      }
    }
  });
  copy_tables(plan, freq, K, N + 1);
  std::array<double, N> widths{};
  for (std::size_t r = 0; r < N; ++r) {
    widths[r] = response_band_width(freq, freq + (r + 1) * static_cast<std::size_t>(K), K);
  }
  return widths;
}

// The main pass of response_widths_full, the same table to the bit, with
// the stretches skipped whose bound proves every point's stand-in level for
// every response (all out of band, or all in band above 0). The walk of the
// first response's load voltage then computes only the skipped stretches
// whose bound can reach the largest value found (complete_largest).
template <std::size_t N>
std::array<double, N> response_widths_skipping(const lane_kernels& kernels, const element_values& v,
                                               cplx e, double Rload, const sweep_grid& g,
                                               const std::array<response, N>& responses,
                                               peak_walk* first_walk, const walk_plan& plan) {
  walk_counts* const counts = plan.counts;
  const int K = g.K;
  const std::unique_ptr<double[]> table =
      std::unique_ptr<double[]>(new double[(N + 1) * static_cast<std::size_t>(K)]);
  double* const freq = table.get();
  const auto level_of = [&](std::size_t r) { return freq + (r + 1) * static_cast<std::size_t>(K); };
  // The table holds the frequencies and levels of the computed points; each
  // skipped stretch is a run of its stand-in (sweeps/table_runs.h). The band
  // widths take the frequencies of the two points they name from the grid.
  const grid_points points(g.origin, g.df, K);
  std::array<std::vector<table_run>, N> runs;
  // Compared with the full walk, a level read but never set shows as NaN.
  if (plan.tables != nullptr) {
    std::fill_n(freq + K, N * static_cast<std::size_t>(K),
                std::numeric_limits<double>::quiet_NaN());
  }
  std::array<response_screen, N> screens{};
  for (std::size_t r = 0; r < N; ++r)
    screens[r] = response_screen(responses[r].reference_squared());
  const double e2 = squared_magnitude(e);
  first_largest best;
  if (first_walk != nullptr) best.value2 = first_walk->value2;
  std::vector<bounded_stretch> skipped;

  const auto decide = [&](int start, int n) {
    const side_spans sides =
        bound_input_sides(v, points.at(start), points.at(start + n - 1), Rload);
    std::array<double, N> stand_in{};
    double first_high = 0;
    for (std::size_t r = 0; r < N; ++r) {
      const span m2 = bound_load_voltage_squared(sides, e2, responses[r].rs, Rload);
      stand_in[r] = response_stand_in_over(m2, screens[r]);
      if (stand_in[r] == response_screen::kUndecided) return false;
      if (r == 0) first_high = m2.hi;
    }
    for (std::size_t r = 0; r < N; ++r) runs[r].push_back({start, n, stand_in[r]});
    if (first_walk != nullptr) skipped.push_back({start, n, first_high});
    if (counts != nullptr) counts->skipped += n;
    return true;
  };
  const auto compute = [&](int start, int n) {
    points.fill(start, n, freq + start);
    const double* const f = freq + start;
    side_block sides;
    kernels.input_sides(v, f, n, Rload, sides);
    for (std::size_t r = 0; r < N; ++r) {
      const response& resp = responses[r];
      double m2[kSweepBlock];
      kernels.load_voltages_squared(sides, n, e2, resp.rs, Rload, m2);
      if (r == 0 && first_walk != nullptr) {
        for (int j = 0; j < n; ++j) {
          best.offer(
              walk_value2(m2[j], [&] { return abs(drive(sides.at(j), e, resp.rs, Rload).V_load); }),
              start + j);
        }
      }
      double* const out = level_of(r) + start;
      if (kernels.response_stand_ins(m2, n, screens[r], out)) {
        for (int j = 0; j < n; ++j) {
          if (out[j] == response_screen::kUndecided) {
            out[j] = response_level(resp.ratio(drive(sides.at(j), e, resp.rs, Rload).V_load));
          }
        }
      }
    }
    if (counts != nullptr) counts->computed += n;
  };
  split_blocks(0, K, computed_run_limit(kernels.width), decide, compute);

  if (first_walk != nullptr) {
    const response& first = responses[0];
    const auto bound = [&](int start, int n) {
      const side_spans sides =
          bound_input_sides(v, points.at(start), points.at(start + n - 1), Rload);
      const span m2 = bound_load_voltage_squared(sides, e2, first.rs, Rload);
      return m2.hi > 0 ? m2.hi : std::numeric_limits<double>::infinity();
    };
    const auto values = [&](int start, int n, double* out) {
      side_block sides;
      double m2[kSweepBlock];
      double f[kSweepBlock];
      points.fill(start, n, f);
      kernels.input_sides(v, f, n, Rload, sides);
      kernels.load_voltages_squared(sides, n, e2, first.rs, Rload, m2);
      for (int j = 0; j < n; ++j) {
        out[j] =
            walk_value2(m2[j], [&] { return abs(drive(sides.at(j), e, first.rs, Rload).V_load); });
      }
    };
    complete_largest(std::move(skipped), bound, values, best, counts);
    first_walk->value2 = best.value2;
    if (best.index >= 0) first_walk->f = points.at(best.index);
    first_walk->points += K;
  }
  std::array<double, N> widths{};
  for (std::size_t r = 0; r < N; ++r) {
    const band_points p = response_band_points(level_of(r), K, runs[r]);
    widths[r] = p.first < 0 ? 0 : points.at(p.last) - points.at(p.first);
  }
  if (plan.tables != nullptr) {
    // Every entry, for the comparison.
    points.fill(0, K, freq);
    for (std::size_t r = 0; r < N; ++r) fill_runs(runs[r], level_of(r));
    copy_tables(plan, freq, K, N + 1);
  }
  return widths;
}

template <std::size_t N>
std::array<double, N> response_widths(const lane_kernels& kernels, const element_values& v, cplx e,
                                      double Rload, const sweep_grid& g,
                                      const std::array<response, N>& responses,
                                      peak_walk* first_walk, const walk_plan& plan) {
  if (plan.walk == sweep_walk::full) {
    if (plan.counts != nullptr) plan.counts->computed += g.K;
    return response_widths_full(kernels, v, e, Rload, g, responses, first_walk, plan);
  }
  return response_widths_skipping(kernels, v, e, Rload, g, responses, first_walk, plan);
}

}  // namespace

double i_response_reference(const driven_elements& d, const sweep_grid& g, const lane_kernels& k,
                            const walk_plan& plan) {
  const element_values& v = d.v;
  const cplx E = d.E;
  const double Rload = d.t.Rload;
  const double rs = 10 * d.t.Rin;
  const int K = g.K;
  const double df = g.df;

  // The points i0 ... K from K*df/kReferenceFrom upwards.
  const int i0 = static_cast<int>(K / kReferenceFrom);
  const double first = static_cast<double>(K) * df / kReferenceFrom;
  const int count = K - i0 + 1;
  double reference = 0;
  const double e2 = squared_magnitude(E);
  const auto take_block = [&](const double* f, int n) {
    side_block sides;
    double m2[kSweepBlock];
    k.input_sides(v, f, n, Rload, sides);
    k.load_voltages_squared(sides, n, e2, rs, Rload, m2);
    // Only a point that may exceed both the largest so far and the block's
    // largest point needs its magnitude: on a slope every point is a new
    // largest so far, but only one is the block's.
    double block_largest2 = 0;
    for (int j = 0; j < n; ++j) block_largest2 = std::max(block_largest2, m2[j]);
    for (int j = 0; j < n; ++j) {
      if (magnitude_certainly_below(m2[j], reference) ||
          square_certainly_below(m2[j], block_largest2)) {
        continue;
      }
      const double magnitude = abs(drive(sides.at(j), E, rs, Rload).V_load);
      if (magnitude > reference) reference = magnitude;
    }
  };
  if (plan.walk == sweep_walk::full) {
    for_each_grid_block(first, df, count, [&](int, const double* f, int n) { take_block(f, n); });
    if (plan.counts != nullptr) plan.counts->computed += count;
    return reference;
  }

  // The largest of the exact magnitudes does not depend on the order in
  // which the points are taken, and a point is passed over only when its
  // squared magnitude is certainly below one already taken. So the
  // stretches are taken highest bound first, and the search ends at the
  // first stretch whose bound lies certainly below the reference.
  const grid_points points(first, df, count);
  const auto bound = [&](int start, int n) {
    const span m2 = bound_load_voltage_squared(
        bound_input_sides(v, points.at(start), points.at(start + n - 1), Rload), e2, rs, Rload);
    return m2.hi > 0 ? m2.hi : std::numeric_limits<double>::infinity();
  };
  std::vector<bounded_stretch> whole;
  if (count > 0) whole.push_back({0, count, bound(0, count)});
  const long left = best_first(
      std::move(whole), bound,
      [&reference](double high) { return magnitude_certainly_below(high, reference); },
      [&](int start, int n) {
        double f[kSweepBlock];
        points.fill(start, n, f);
        take_block(f, n);
        if (plan.counts != nullptr) plan.counts->computed += n;
      });
  if (plan.counts != nullptr) plan.counts->skipped += left;
  return reference;
}

double i_response_band(const driven_elements& d, const sweep_grid& g, const lane_kernels& k,
                       const walk_plan& plan) {
  const response r = against_reference(10 * d.t.Rin, i_response_reference(d, g, k, plan));
  return response_widths<1>(k, d.v, d.E, d.t.Rload, g, {r}, nullptr, plan)[0];
}

double u_response_band(const driven_elements& d, const sweep_grid& g, const cplx& V_load,
                       const lane_kernels& k, const walk_plan& plan) {
  return response_widths<1>(k, d.v, d.E, d.t.Rload, g, {against_v_load(d.t.Rin, V_load)}, nullptr,
                            plan)[0];
}

response_bandwidths response_bands(const driven_elements& d, const sweep_grid& g,
                                   const cplx& V_load, const lane_kernels& k, peak_walk* I_walk,
                                   const walk_plan& plan) {
  const std::array<response, 2> both = {
      against_reference(10 * d.t.Rin, i_response_reference(d, g, k, plan)),
      against_v_load(d.t.Rin, V_load)};
  const std::array<double, 2> widths =
      response_widths<2>(k, d.v, d.E, d.t.Rload, g, both, I_walk, plan);
  return {widths[0], widths[1]};
}

}  // namespace pinet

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

// A run of in-band points [first, end).
struct in_band_run {
  int first, end;
};

}  // namespace

double response_band_width(const double* freq, const double* level, int K) {
  // One pass over the table: the band exits, and the runs of in-band
  // points. A band exit is an out-of-band point right after an in-band
  // point whose level is above 0.
  std::vector<in_band_run> runs;
  int exits = 0;
  int first_exits[2] = {0, 0};
  for (int k = 0; k < K;) {
    // A run out of band, then a run in band, then the point that ends it.
    while (k + kScanChunk <= K && chunk_out_of_band(level + k)) k += kScanChunk;
    while (k < K && !(level[k] <= 1)) ++k;
    const int first = k;
    while (k + kScanChunk <= K && chunk_in_band(level + k)) k += kScanChunk;
    while (k < K && level[k] <= 1) ++k;
    if (first < k) runs.push_back({first, k});
    if (k < K && level[k - 1] > 0) {
      if (exits < 2) first_exits[exits] = k;
      ++exits;
    }
  }
  int discard_through = -1;
  if (exits == 2) discard_through = first_exits[0];
  if (exits == 3) discard_through = first_exits[1];

  // The kept points are the in-band points after discard_through. m counts
  // those of level above 0; P(1) and P(m) are the first and the m-th kept
  // point, counting every kept point, those of level 0 included.
  long m = 0;
  int first_kept = -1;
  for (in_band_run& r : runs) {
    r.first = std::max(r.first, discard_through + 1);
    int k = r.first;
    for (; k + kScanChunk <= r.end && chunk_above_zero(level + k); k += kScanChunk) m += kScanChunk;
    for (; k < r.end; ++k) m += level[k] > 0;
    if (first_kept < 0 && r.first < r.end) first_kept = r.first;
  }
  if (m == 0) return 0;
  long before = m - 1;  // kept points before P(m)
  for (const in_band_run& r : runs) {
    const long length = std::max(0, r.end - r.first);
    if (before < length) return freq[r.first + before] - freq[first_kept];
    before -= length;
  }
  return 0;  // not reached: m kept points exist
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
  // The band widths read the frequency of computed points and of points in
  // band only, so a stretch skipped out of band leaves its entries unset.
  const grid_points points(g.origin, g.df, K);
  // Compared with the full walk, an entry read but never set shows as NaN.
  if (plan.tables != nullptr) std::fill_n(freq, K, std::numeric_limits<double>::quiet_NaN());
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
    bool in_band = false;
    for (std::size_t r = 0; r < N; ++r) {
      std::fill_n(level_of(r) + start, n, stand_in[r]);
      in_band |= stand_in[r] == response_screen::kInBand;
    }
    if (in_band) points.fill(start, n, freq + start);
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
  split_blocks(0, K, decide, compute);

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
  for (std::size_t r = 0; r < N; ++r) widths[r] = response_band_width(freq, level_of(r), K);
  if (plan.tables != nullptr) {
    points.fill(0, K, freq);  // every entry, for the comparison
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

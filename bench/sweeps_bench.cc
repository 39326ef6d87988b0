// Each sweep alone at 60 MHz, per evaluated point of the network.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "design/pipeline.h"
#include "pinet/curves.h"
#include "pinet/exports.h"
#include "sweeps/block_bounds.h"
#include "sweeps/response_bands.h"
#include "sweeps/s11_band.h"
#include "sweeps/sweep_blocks.h"
#include "typical_design.h"

namespace {

using pinet::design_result;

// Qn1 5 gives the widest response sweep.
const design_result& design() {
  static const design_result s =
      pinet::bench::ready_for_sweeps(pinet::bench::typical_design(60, 5));
  return s;
}

pinet::driven_elements driven(const design_result& s) {
  return {pinet::element_values_of(s), s.match.E, {s.inputs.Rin, s.inputs.Rload}};
}

// Which vector width the sweeps ran at.
void label_lanes(benchmark::State& state) {
  state.SetLabel("lanes " + std::to_string(static_cast<int>(pinet::widest_lane_width())));
}

pinet::sweep_grid response_grid(const design_result& s) {
  const double F = s.inputs.F;
  return pinet::sweep_grid_for(F, pinet::kGridOrigin,
                               pinet::response_upper_edge(F, s.synthesis.Qn1));
}

void BM_i_response_band(benchmark::State& state) {
  const design_result& s = design();
  const pinet::sweep_grid g = response_grid(s);
  for (auto _ : state) {
    benchmark::DoNotOptimize(pinet::i_response_band(driven(s), g));
  }
  // The main pass and the pre-pass from K/1.6 to K.
  const int points = g.K + (g.K - static_cast<int>(g.K / 1.6) + 1);
  state.SetItemsProcessed(state.iterations() * points);
  label_lanes(state);
}
BENCHMARK(BM_i_response_band);

void BM_u_response_band(benchmark::State& state) {
  const design_result& s = design();
  const pinet::sweep_grid g = response_grid(s);
  for (auto _ : state) {
    benchmark::DoNotOptimize(pinet::u_response_band(driven(s), g, s.match.V_load));
  }
  state.SetItemsProcessed(state.iterations() * g.K);
  label_lanes(state);
}
BENCHMARK(BM_u_response_band);

void BM_s11_band(benchmark::State& state) {
  const design_result& s = design();
  const pinet::frequency_span span = pinet::s11_sweep_span(s.inputs.F);
  const pinet::sweep_grid g = pinet::sweep_grid_for(s.inputs.F, pinet::kGridOrigin, span.upper);
  const int n = pinet::reflection_point_count(span.lower, span.upper, g.K);
  const pinet::driven_elements d = driven(s);
  for (auto _ : state) {
    benchmark::DoNotOptimize(pinet::s11_band(d.v, d.t, {span.lower, g.df, n}));
  }
  state.SetItemsProcessed(state.iterations() * n);
  label_lanes(state);
}
BENCHMARK(BM_s11_band);

// The block evaluation of the input sides and squared load voltages at each
// vector width this processor has (the sweeps use the widest), per point.
void BM_sweep_block(benchmark::State& state) {
  const auto width = static_cast<pinet::lane_width>(state.range(0));
  if (!pinet::lane_width_available(width)) {
    state.SkipWithError("width not available on this processor");
    return;
  }
  const design_result& s = design();
  const pinet::element_values v = driven(s).v;
  const pinet::lane_kernels& k = pinet::kernels_for(width);
  const double Rin = s.inputs.Rin, Rload = s.inputs.Rload;
  double f[pinet::kSweepBlock];
  for (int j = 0; j < pinet::kSweepBlock; ++j) f[j] = 0.5 * s.inputs.F + 5000 * j;
  pinet::side_block sides;
  double m2[pinet::kSweepBlock];
  for (auto _ : state) {
    k.input_sides(v, f, pinet::kSweepBlock, Rload, sides);
    k.load_voltages_squared(sides, pinet::kSweepBlock, 1, Rin, Rload, m2);
    benchmark::DoNotOptimize(m2);
  }
  state.SetItemsProcessed(state.iterations() * pinet::kSweepBlock);
}
BENCHMARK(BM_sweep_block)->ArgName("lanes")->Arg(2)->Arg(4)->Arg(8);

// The bound of one stretch of 128 points (the input sides, then the load
// voltage for both source resistances), which the skipping walks pay for
// each stretch they try; stretches from 0.2*F to 1.2*F.
void BM_stretch_bound(benchmark::State& state) {
  const design_result& s = design();
  const pinet::element_values v = driven(s).v;
  const double F = s.inputs.F, Rin = s.inputs.Rin, Rload = s.inputs.Rload;
  const double e2 = pinet::squared_magnitude(s.match.E);
  constexpr int kStretches = 64;
  double low[kStretches];
  for (int i = 0; i < kStretches; ++i) low[i] = F * (0.2 + i / static_cast<double>(kStretches));
  for (auto _ : state) {
    for (const double fa : low) {
      const pinet::side_spans sides = pinet::bound_input_sides(v, fa, fa + 127 * 5000, Rload);
      benchmark::DoNotOptimize(pinet::bound_load_voltage_squared(sides, e2, Rin, Rload));
      benchmark::DoNotOptimize(pinet::bound_load_voltage_squared(sides, e2, 10 * Rin, Rload));
    }
  }
  state.SetItemsProcessed(state.iterations() * kStretches);
}
BENCHMARK(BM_stretch_bound);

// The curves that the page plots on every keystroke: the default sweep of the
// exports (3401 points) and 401 points around F.
void BM_curves(benchmark::State& state) {
  const design_result& s = design();
  const pinet::sweep_range full = pinet::default_sweep(s.inputs.F);
  std::vector<double> f;
  for (int i = 0; i < full.points; ++i) f.push_back(pinet::sweep_frequency(full, i));
  for (int i = 0; i < 401; ++i) f.push_back(s.inputs.F * (0.9 + 0.2 * i / 400));
  for (auto _ : state) benchmark::DoNotOptimize(pinet::curves_at(s, f));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(f.size()));
}
BENCHMARK(BM_curves)->Unit(benchmark::kMicrosecond);

}  // namespace

// Each sweep alone at 60 MHz, per evaluated point of the network.
#include <benchmark/benchmark.h>

#include <string>

#include "pipeline.h"
#include "sweeps/modpolosa_s11.h"
#include "sweeps/subpolosa.h"
#include "sweeps/sweep_blocks.h"
#include "typical_design.h"

namespace {

using pinet::design_state;
namespace subpolosa = pinet::subpolosa;

// Qn1 5 gives the widest response sweep.
const design_state& design() {
  static const design_state s = pinet::bench::ready_for_sweeps(pinet::bench::typical_design(60, 5));
  return s;
}

// Which vector width the sweeps ran at.
void label_lanes(benchmark::State& state) {
  state.SetLabel("lanes " + std::to_string(static_cast<int>(pinet::widest_lane_width())));
}

struct grid {
  double df = 0;
  int K = 0;
};

grid response_grid(const design_state& s) {
  grid g;
  subpolosa::delta(s.F, pinet::kGridOrigin, pinet::response_upper_edge(s.F, s.Qn1), g.df, g.K);
  return g;
}

void BM_fpolosa1(benchmark::State& state) {
  const design_state& s = design();
  const grid g = response_grid(s);
  double width = 0;
  for (auto _ : state) {
    subpolosa::fpolosa1(s.C1, s.C2, s.L1, s.L2, s.E, s.Rin, s.Rload, s.Q01, s.Q02,
                        pinet::kGridOrigin, g.df, g.K, width);
    benchmark::DoNotOptimize(width);
  }
  // The main pass and the pre-pass from K/1.6 to K.
  const int points = g.K + (g.K - static_cast<int>(g.K / 1.6) + 1);
  state.SetItemsProcessed(state.iterations() * points);
  label_lanes(state);
}
BENCHMARK(BM_fpolosa1);

void BM_fpolosa2(benchmark::State& state) {
  const design_state& s = design();
  const grid g = response_grid(s);
  double width = 0;
  for (auto _ : state) {
    subpolosa::fpolosa2(s.C1, s.C2, s.L1, s.L2, s.E, s.Rin, s.Rload, s.Q01, s.Q02,
                        pinet::kGridOrigin, g.df, s.Uout, g.K, width);
    benchmark::DoNotOptimize(width);
  }
  state.SetItemsProcessed(state.iterations() * g.K);
  label_lanes(state);
}
BENCHMARK(BM_fpolosa2);

void BM_polosas11(benchmark::State& state) {
  const design_state& s = design();
  const double upper = 1.7 * s.F;
  const double lower = 0.1 * s.F;
  grid g;
  subpolosa::delta(s.F, pinet::kGridOrigin, upper, g.df, g.K);
  const int n = subpolosa::reflection_point_count(lower, upper, g.K);
  double width = 0;
  for (auto _ : state) {
    pinet::modpolosa_s11::polosas11(s.Q01, s.Q02, s.C1, s.C2, s.L1, s.L2, lower, g.df, n, s.Rin,
                                    s.Rload, width);
    benchmark::DoNotOptimize(width);
  }
  state.SetItemsProcessed(state.iterations() * n);
  label_lanes(state);
}
BENCHMARK(BM_polosas11);

// The block evaluation of the input sides and squared load voltages at each
// vector width this processor has (the sweeps use the widest), per point.
void BM_sweep_block(benchmark::State& state) {
  const auto width = static_cast<pinet::lane_width>(state.range(0));
  if (!pinet::lane_width_available(width)) {
    state.SkipWithError("width not available on this processor");
    return;
  }
  const design_state& s = design();
  const pinet::element_values v{s.C1, s.C2, s.L1, s.L2, s.Q01, s.Q02};
  double f[pinet::kSweepBlock];
  for (int j = 0; j < pinet::kSweepBlock; ++j) f[j] = 0.5 * s.F + 5000 * j;
  pinet::side_block sides;
  double m2[pinet::kSweepBlock];
  for (auto _ : state) {
    pinet::input_sides_at_width(width, v, f, pinet::kSweepBlock, s.Rload, sides);
    pinet::load_voltages_squared_at_width(width, sides, 1, s.Rin, s.Rload, m2);
    benchmark::DoNotOptimize(m2);
  }
  state.SetItemsProcessed(state.iterations() * pinet::kSweepBlock);
}
BENCHMARK(BM_sweep_block)->ArgName("lanes")->Arg(2)->Arg(4)->Arg(8);

}  // namespace

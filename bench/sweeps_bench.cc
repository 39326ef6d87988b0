// Each sweep alone at 60 MHz, per evaluated point of the network.
#include <benchmark/benchmark.h>

#include "pipeline.h"
#include "sweeps/modpolosa_s11.h"
#include "sweeps/subpolosa.h"
#include "typical_design.h"

namespace {

using pinet::design_state;
namespace subpolosa = pinet::subpolosa;

// Qn1 5 gives the widest response sweep.
const design_state& design() {
  static const design_state s = pinet::bench::ready_for_sweeps(pinet::bench::typical_design(60, 5));
  return s;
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
}
BENCHMARK(BM_polosas11);

}  // namespace

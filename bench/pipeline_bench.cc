// The whole calculation, as the user waits for it after every menu choice,
// at every vector width of the sweeps that this processor has.
#include <benchmark/benchmark.h>

#include "design/pipeline.h"
#include "typical_design.h"

namespace {

// Arguments: F in kHz, Qn1 in tenths (below 5.1 the response sweeps run up
// to 1.5*F, from 5.1 up to 1.3*F), lanes, and the walk of the sweeps (1
// skipping, 0 full). The counters give the grid points computed and skipped
// by one calculation, and the share computed.
void BM_run_calculation(benchmark::State& state) {
  const auto width = static_cast<pinet::lane_width>(state.range(2));
  if (!pinet::lane_width_available(width)) {
    state.SkipWithError("width not available on this processor");
    return;
  }
  const pinet::lane_kernels& kernels = pinet::kernels_for(width);
  const pinet::design_inputs input = pinet::bench::typical_design(
      static_cast<double>(state.range(0)) / 1000, static_cast<double>(state.range(1)) / 10);
  const pinet::sweep_walk walk =
      state.range(3) != 0 ? pinet::sweep_walk::skipping : pinet::sweep_walk::full;
  for (auto _ : state) {
    benchmark::DoNotOptimize(pinet::run_calculation(input, kernels, nullptr, {walk}));
  }
  pinet::walk_counts counts;
  pinet::run_calculation(input, kernels, nullptr, {walk, &counts});
  state.counters["computed"] = static_cast<double>(counts.computed);
  state.counters["skipped"] = static_cast<double>(counts.skipped);
  state.counters["computed_pct"] = 100.0 * static_cast<double>(counts.computed) /
                                   static_cast<double>(counts.computed + counts.skipped);
}
BENCHMARK(BM_run_calculation)
    ->ArgsProduct({{100, 7000, 14000, 60000}, {50, 100}, {2, 4, 8}, {1, 0}})
    ->ArgNames({"F_kHz", "Qn1x10", "lanes", "skipping"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

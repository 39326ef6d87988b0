// The whole calculation, as the user waits for it after every menu choice,
// at every vector width of the sweeps that this processor has.
#include <benchmark/benchmark.h>

#include "design/pipeline.h"
#include "typical_design.h"

namespace {

// Arguments: F in kHz, Qn1 in tenths (below 5.1 the response sweeps run up
// to 1.5*F, from 5.1 up to 1.3*F), lanes.
void BM_run_calculation(benchmark::State& state) {
  const auto width = static_cast<pinet::lane_width>(state.range(2));
  if (!pinet::lane_width_available(width)) {
    state.SkipWithError("width not available on this processor");
    return;
  }
  const pinet::lane_kernels& kernels = pinet::kernels_for(width);
  const pinet::design_inputs input = pinet::bench::typical_design(
      static_cast<double>(state.range(0)) / 1000, static_cast<double>(state.range(1)) / 10);
  for (auto _ : state) {
    benchmark::DoNotOptimize(pinet::run_calculation(input, kernels));
  }
}
BENCHMARK(BM_run_calculation)
    ->ArgsProduct({{100, 7000, 14000, 60000}, {50, 100}, {2, 4, 8}})
    ->ArgNames({"F_kHz", "Qn1x10", "lanes"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

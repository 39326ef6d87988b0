// The whole calculation, as the user waits for it after every menu choice.
#include <benchmark/benchmark.h>

#include "pipeline.h"
#include "typical_design.h"

namespace {

// Arguments: F in kHz, Qn1 in tenths (below 5.1 the response sweeps run up
// to 1.5*F, from 5.1 up to 1.3*F).
void BM_run_calculation(benchmark::State& state) {
  const pinet::design_state input = pinet::bench::typical_design(
      static_cast<double>(state.range(0)) / 1000, static_cast<double>(state.range(1)) / 10);
  for (auto _ : state) {
    pinet::design_state s = input;
    pinet::run_calculation(s);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_run_calculation)
    ->ArgsProduct({{100, 7000, 14000, 60000}, {50, 100}})
    ->ArgNames({"F_kHz", "Qn1x10"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

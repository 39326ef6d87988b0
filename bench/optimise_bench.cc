// The optimiser on the typical design: one band (7 MHz, KF-U at least
// 40 dB) and six bands from 1.85 to 28.5 MHz at Rin 3000 with C1 at least
// 50 pF, on one thread and on two. Wall time is what the user waits for.
#include <benchmark/benchmark.h>

#include <vector>

#include "pinet/optimise.h"

namespace {

pinet::optimise_problem problem(int bands, unsigned threads) {
  pinet::optimise_problem p;
  p.inputs = {.F = 7e6, .Rin = 2000, .Rload = 50, .Q01 = 200, .Q02 = 200, .Pin = 100};
  p.threads = threads;
  if (bands == 1) {
    p.limits.min_KF2_dB = 40;
  } else {
    p.inputs.Rin = 3000;
    p.bands = {1.85e6, 3.6e6, 7.1e6, 14.2e6, 21.2e6, 28.5e6};
    p.limits.min_C1 = 50e-12;
  }
  return p;
}

void BM_optimise(benchmark::State& state) {
  const pinet::optimise_problem p =
      problem(static_cast<int>(state.range(0)), static_cast<unsigned>(state.range(1)));
  std::size_t evaluations = 0;
  for (auto _ : state) {
    const pinet::optimum o = pinet::optimise(p);
    benchmark::DoNotOptimize(o.value);
    evaluations = o.evaluations;
  }
  state.counters["evaluations"] = static_cast<double>(evaluations);
}
BENCHMARK(BM_optimise)
    ->ArgNames({"bands", "threads"})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({6, 1})
    ->Args({6, 2})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

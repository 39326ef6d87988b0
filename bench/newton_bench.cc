// The Newton solve of the lossy L section alone.
#include <benchmark/benchmark.h>

#include "synthesis/l_section.h"
#include "synthesis/newton.h"
#include "synthesis/pi_section.h"
#include "typical_design.h"

namespace {

void BM_newton(benchmark::State& state) {
  const pinet::design_inputs in = pinet::bench::typical_design(14, 10);
  const pinet::l_section_problem start =
      pinet::l_section_start(in, pinet::synthesize_pi_section(in).Rmid);
  int evaluations = 0;
  for (auto _ : state) {
    pinet::l_section_problem p = start;
    evaluations = pinet::newton_l_section(p.x, p.params).evaluations;
    benchmark::DoNotOptimize(p.x);
  }
  state.counters["evaluations"] = evaluations;
}
BENCHMARK(BM_newton);

}  // namespace

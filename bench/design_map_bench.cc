// A design map through pinet-design's whole path: 10,000 designs at 7 MHz
// (Qn1 x Qn2, 100 x 100) read from the command line, designed, and written
// as JSON lines. Wall time is what the user waits for; CPU time shows how
// much of the machine the run takes.
#include <benchmark/benchmark.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "program.h"

namespace {

// Counts what is written and keeps nothing.
class counting_buffer : public std::streambuf {
 public:
  std::size_t count = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override {
    count += static_cast<std::size_t>(n);
    return n;
  }
  int_type overflow(int_type c) override {
    ++count;
    return c;
  }
};

// Runs pinet-design on the arguments for every iteration; the bytes it
// wrote the last time, or none when it failed (the benchmark then says why).
std::optional<std::size_t> run_each_iteration(benchmark::State& state, int argc,
                                              const char* const* argv) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    counting_buffer sink;
    std::ostream out(&sink);
    std::ostringstream err;
    if (pinet::designer::run_program(argc, argv, out, err, false, pinet::designer::language::en) !=
        0) {
      state.SkipWithError(err.str().c_str());
      return std::nullopt;
    }
    bytes = sink.count;
  }
  return bytes;
}

void BM_design_map(benchmark::State& state) {
  const std::string threads = std::to_string(state.range(0));
  const char* const argv[] = {
      "pinet-design", "--freq",     "7",     "--rin",       "2000",  "--rload",   "50",
      "--qn1",        "5:34.7:0.3", "--qn2", "1:5.95:0.05", "--q01", "200",       "--q02",
      "200",          "--pin",      "100",   "--format",    "jsonl", "--threads", threads.c_str()};
  const std::optional<std::size_t> bytes =
      run_each_iteration(state, sizeof argv / sizeof argv[0], argv);
  if (!bytes) return;
  state.SetItemsProcessed(state.iterations() * 10000);
  state.counters["bytes"] = static_cast<double>(*bytes);
}

// One design with its extras at 60 MHz (Qn1 5, the widest response sweep),
// through the same path, on one thread.
void BM_design_one(benchmark::State& state) {
  const char* const argv[] = {"pinet-design", "--freq",    "60",  "--rin", "2000", "--rload",
                              "50",           "--qn1",     "5",   "--qn2", "3",    "--q01",
                              "200",          "--q02",     "200", "--pin", "100",  "--format",
                              "jsonl",        "--threads", "1"};
  run_each_iteration(state, sizeof argv / sizeof argv[0], argv);
}
BENCHMARK(BM_design_one)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_design_map)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(3);

}  // namespace

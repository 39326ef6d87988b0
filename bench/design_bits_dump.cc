// Writes every field of every sampled design after a calculation as hex bits,
// one design per line, so that two builds can be compared with diff:
//   pinet_design_bits out.txt [count]
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "design/pipeline.h"
#include "support/design_bits.h"
#include "support/design_sample.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s out.txt [count]\n", argv[0]);
    return 2;
  }
  const long count = argc > 2 ? std::atol(argv[2]) : 3000;
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 2;
  }
  std::uint64_t total = pinet::testing::digest({});
  for (long i = 0; i < count; ++i) {
    const std::vector<std::uint64_t> bits = pinet::testing::design_bits(
        pinet::run_calculation(pinet::testing::sampled_design(static_cast<std::uint64_t>(i))));
    total = pinet::testing::digest(bits, total);
    std::fprintf(out, "%ld", i);
    for (std::uint64_t w : bits) std::fprintf(out, " %016" PRIx64, w);
    std::fprintf(out, "\n");
  }
  std::fclose(out);
  std::printf("%ld designs, digest %016" PRIx64 "\n", count, total);
  return 0;
}

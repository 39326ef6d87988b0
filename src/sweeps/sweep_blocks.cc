#include "sweeps/sweep_blocks.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "analysis/network.h"
#include "sweeps/levels.h"
#include "synthesis/constants.h"

// The kernels pass vectors by value between helpers that are always inlined
// into the one function that uses them, so no call ever crosses the calling
// conventions that the warning is about.
#pragma GCC diagnostic ignored "-Wpsabi"

// The wider kernels exist on x86-64, where the processor is asked at run
// time. On Windows only when the build encodes aligned vector moves as
// unaligned ones (see CMakeLists.txt): GCC there cannot align the stack for
// spilled wide registers.
#if defined(__x86_64__) && (!defined(_WIN32) || defined(PINET_UNALIGNED_VECTOR_MOVES))
#define PINET_WIDE_LANES 1
#endif

namespace pinet {

namespace {

namespace two {
#define PINET_LANES 2
#include "sweeps/lane_kernels.inc"
#undef PINET_LANES
#undef PINET_EACH_CHAIN
}  // namespace two

#ifdef PINET_WIDE_LANES

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
namespace four {
#define PINET_LANES 4
#include "sweeps/lane_kernels.inc"
#undef PINET_LANES
#undef PINET_EACH_CHAIN
}  // namespace four
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

// Comparisons of eight lanes into a vector mask need the DQ and VL sets.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f,avx512dq,avx512vl"))), \
                             apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512dq,avx512vl")
#endif
namespace eight {
#define PINET_LANES 8
#include "sweeps/lane_kernels.inc"
#undef PINET_LANES
#undef PINET_EACH_CHAIN
}  // namespace eight
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif  // PINET_WIDE_LANES

}  // namespace

bool lane_width_available(lane_width w) {
  switch (w) {
    case lane_width::two:
      return true;
#ifdef PINET_WIDE_LANES
    case lane_width::four:
      return __builtin_cpu_supports("avx2");
    case lane_width::eight:
      return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
             __builtin_cpu_supports("avx512vl");
#endif
    default:
      return false;
  }
}

lane_width widest_lane_width() {
  static const lane_width widest = lane_width_available(lane_width::eight)  ? lane_width::eight
                                   : lane_width_available(lane_width::four) ? lane_width::four
                                                                            : lane_width::two;
  return widest;
}

const lane_kernels& kernels_for(lane_width w) {
  static const lane_kernels two_lanes{lane_width::two, two::sides_block, two::load_block,
                                      two::response_block, two::s11_block};
#ifdef PINET_WIDE_LANES
  static const lane_kernels four_lanes{lane_width::four, four::sides_block, four::load_block,
                                       four::response_block, four::s11_block};
  static const lane_kernels eight_lanes{lane_width::eight, eight::sides_block, eight::load_block,
                                        eight::response_block, eight::s11_block};
#endif
  if (!lane_width_available(w)) {
    throw std::invalid_argument("this processor has no " + std::to_string(static_cast<int>(w)) +
                                "-lane vector width");
  }
#ifdef PINET_WIDE_LANES
  if (w == lane_width::eight) return eight_lanes;
  if (w == lane_width::four) return four_lanes;
#endif
  return two_lanes;
}

const lane_kernels& widest_kernels() {
  static const lane_kernels& widest = kernels_for(widest_lane_width());
  return widest;
}

}  // namespace pinet

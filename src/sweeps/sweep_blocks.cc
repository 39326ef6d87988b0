// The one place that chooses the sweep kernels' vector width: the widest
// that both the build and the processor have, asked when the program starts.
#include "sweeps/sweep_blocks.h"

#include <stdexcept>
#include <string>

#include "sweeps/lane_targets.h"

namespace pinet {

// PINET_WIDE_LANES: the build has the 4- and 8-lane kernels (CMakeLists.txt).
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
  if (!lane_width_available(w)) {
    throw std::invalid_argument("this processor has no " + std::to_string(static_cast<int>(w)) +
                                "-lane vector width");
  }
  switch (w) {
#ifdef PINET_WIDE_LANES
    case lane_width::eight:
      return lane_targets::eight;
    case lane_width::four:
      return lane_targets::four;
#endif
    default:
      return lane_targets::two;
  }
}

const lane_kernels& widest_kernels() {
  static const lane_kernels& widest = kernels_for(widest_lane_width());
  return widest;
}

}  // namespace pinet

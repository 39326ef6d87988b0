// The sweep kernels eight lanes at a time, in AVX-512 registers; comparisons
// of eight lanes into a vector mask need the DQ and VL sets beside the
// foundation. CMakeLists.txt compiles this file alone with those sets.
#if !defined(__AVX512F__) || !defined(__AVX512DQ__) || !defined(__AVX512VL__)
#error "lane_kernels_8.cc must be compiled with -mavx512f -mavx512dq -mavx512vl"
#endif

#define PINET_LANES 8
#include "sweeps/lane_kernels.inc"
#include "sweeps/lane_targets.h"

namespace pinet::lane_targets {

constinit const lane_kernels eight = kernels_of_this_width;

}  // namespace pinet::lane_targets

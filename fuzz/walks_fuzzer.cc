// The sweeps' skipping walks against their full walks, on designs over and
// beyond the accepted input box.
//
// Each input's bytes choose the eight inputs of a design, two bytes each, on
// logarithmic scales that reach past every limit of the box (a range wide
// enough to leave the box, narrow enough that a grid stays a few hundred
// thousand points). The calculation runs unchecked, as design_unchecked does.
//
// Properties: every table the bands are decided on, the bandwidths, the walk of the I response
// maximum, the three exact bands (also the I band searched without the calculation's walk) and the
// exports agree bit for bit; the points computed and skipped add up to the full walk's.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "design/extras.h"
#include "design/pipeline.h"
#include "pinet/exports.h"
#include "pinet/extras.h"
#include "require.h"
#include "sweeps/exact_bands.h"
#include "sweeps/skipping.h"

namespace pinet::fuzzing {

namespace {

// Two bytes to low * (high/low)^t, t in [0, 1].
double on_log_scale(const std::uint8_t* data, std::size_t size, std::size_t i, double low,
                    double high) {
  const unsigned hi = i < size ? data[i] : 0;
  const unsigned lo = i + 1 < size ? data[i + 1] : 0;
  const double t = static_cast<double>(hi * 256 + lo) / 65535.0;
  return low * std::pow(high / low, t);
}

design_inputs inputs_from(const std::uint8_t* data, std::size_t size) {
  design_inputs in;
  in.F = on_log_scale(data, size, 0, 5e4, 1.2e8);
  in.Rin = on_log_scale(data, size, 2, 0.05, 2e5);
  in.Rload = on_log_scale(data, size, 4, 0.05, 2e5);
  in.Qn1 = on_log_scale(data, size, 6, 0.5, 60);
  in.Qn2 = on_log_scale(data, size, 8, 0.5, 300);
  in.Q01 = on_log_scale(data, size, 10, 5, 3000);
  in.Q02 = on_log_scale(data, size, 12, 5, 3000);
  in.Pin = on_log_scale(data, size, 14, 0.1, 1e5);
  return in;
}

struct walked {
  design_result result;
  peak_walk I_walk;
  design_extras extras;
  std::optional<band_edges> exact_I_alone;
  std::vector<std::vector<double>> tables;
  walk_counts counts;
  std::string netlist;
};

walked walk(const design_inputs& in, sweep_walk way, const lane_kernels& kernels) {
  walked w;
  const walk_plan plan{way, &w.counts, &w.tables};
  w.result = run_calculation(in, kernels, &w.I_walk, plan);
  w.extras = extras_after_walk(w.result, w.I_walk, plan);
  w.exact_I_alone = exact_band_I(w.result, {}, plan);
  w.netlist = spice_netlist(w.result);
  return w;
}

bool same_bits(const void* a, const void* b, std::size_t n) {
  return std::memcmp(a, b, n) == 0;
}

bool same_band(const std::optional<band_edges>& a, const std::optional<band_edges>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (same_bits(&a->low, &b->low, sizeof(double)) &&
                same_bits(&a->high, &b->high, sizeof(double)));
}

}  // namespace

}  // namespace pinet::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pinet;
  using namespace pinet::fuzzing;
  const design_inputs in = inputs_from(data, size);
  walked full, skipping;
  try {
    full = walk(in, sweep_walk::full, widest_kernels());
  } catch (const std::exception&) {
    return 0;  // inputs the calculation itself refuses
  }
  // The skipping walk takes other ways at other widths: at the widest and at
  // 2 lanes, each against the full walk.
  for (const lane_kernels* kernels : {&widest_kernels(), &kernels_for(lane_width::two)}) {
    skipping = walk(in, sweep_walk::skipping, *kernels);
    require(skipping.counts.computed + skipping.counts.skipped == full.counts.computed,
            "the points computed and skipped add up to the full walk's");
    // The walks reach only the bandwidths; every other figure is formed before.
    const pinet::grid_bands& a = full.result.bands;
    const pinet::grid_bands& b = skipping.result.bands;
    require(same_bits(&a.I, &b.I, sizeof(double)) && same_bits(&a.U, &b.U, sizeof(double)) &&
                same_bits(&a.S11, &b.S11, sizeof(double)),
            "the bandwidths agree");
    require(full.tables.size() == skipping.tables.size(), "the same tables");
    for (std::size_t t = 0; t < full.tables.size(); ++t) {
      require(full.tables[t].size() == skipping.tables[t].size() &&
                  same_bits(full.tables[t].data(), skipping.tables[t].data(),
                            full.tables[t].size() * sizeof(double)),
              "every table agrees");
    }
    require(full.I_walk.points == skipping.I_walk.points &&
                same_bits(&full.I_walk.f, &skipping.I_walk.f, sizeof(double)) &&
                same_bits(&full.I_walk.value2, &skipping.I_walk.value2, sizeof(double)),
            "the walk of the I response maximum agrees");
    require(same_band(full.extras.exact_U, skipping.extras.exact_U) &&
                same_band(full.extras.exact_I, skipping.extras.exact_I) &&
                same_band(full.extras.exact_S11, skipping.extras.exact_S11) &&
                same_band(full.exact_I_alone, skipping.exact_I_alone),
            "the exact bands agree");
    require(full.netlist == skipping.netlist, "the exports agree");
  }
  return 0;
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "pinet/coils.h"
#include "pinet/limits.h"

namespace pinet {

namespace {

constexpr double kStartQ = 200;      // where the iteration starts
constexpr double kTolerance = 1e-6;  // relative change of both Qs at the fixed point
constexpr int kMaxDesigns = 50;

std::string millimetres(double d) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g mm", d * 1000);
  return text;
}

// Refuses an estimated Q that the box does not accept, naming the coil.
void check_estimated(const design_inputs& inputs) {
  for (const limit_breach& b : check_inputs(inputs)) {
    const quantity q = b.rule.subject;
    if (q != quantity::Q01 && q != quantity::Q02) continue;
    std::string message = "the estimated unloaded Q of ";
    message.append(q == quantity::Q01 ? "L1" : "L2")
        .append(" is outside the accepted box: ")
        .append(b.message());
    throw std::invalid_argument(message);
  }
}

bool settled(double before, double after) {
  return std::abs(after - before) <= kTolerance * before;
}

// The wires of one coil over the iterations; once they cycle between two
// sizes, the larger is held.
struct wire_history {
  const char* name;
  std::vector<double> sizes;

  // The size to hold from now on, when the last three sizes cycle.
  std::optional<double> cycle() const {
    const std::size_t n = sizes.size();
    if (n < 3 || sizes[n - 1] != sizes[n - 3] || sizes[n - 1] == sizes[n - 2]) return std::nullopt;
    return std::max(sizes[n - 1], sizes[n - 2]);
  }
};

void note_cycle(std::string& note, const wire_history& h, double kept) {
  const std::size_t n = h.sizes.size();
  if (!note.empty()) note.append("; ");
  note.append("the wire of ")
      .append(h.name)
      .append(" cycled between ")
      .append(millimetres(std::min(h.sizes[n - 1], h.sizes[n - 2])))
      .append(" and ")
      .append(millimetres(kept))
      .append(": the larger is kept");
}

}  // namespace

estimated_q_design design_with_estimated_q(const design_inputs& inputs,
                                           const coil_options& options) {
  if (options.kind == coil_kind::toroid) {
    throw std::invalid_argument(
        "an estimated Q needs air-core coils: there is no Q estimate for a toroid");
  }
  design_inputs in = inputs;
  in.Q01 = kStartQ;
  in.Q02 = kStartQ;
  coil_options l1_options = options;
  coil_options l2_options = options;
  wire_history l1_wires{"L1", {}};
  wire_history l2_wires{"L2", {}};
  std::string note;
  for (int iteration = 1; iteration <= kMaxDesigns; ++iteration) {
    design_with_extras d = design_and_extras(in);
    const coil_request l1{d.result.elements.L1, in.F, d.result.stresses[element_index::L1].current};
    const coil_request l2{d.result.elements.L2, in.F, d.result.stresses[element_index::L2].current};
    coil_pair coils{wind_coil(l1, l1_options), wind_coil(l2, l2_options)};
    const double Q1 = *coils.L1.Q_estimated;
    const double Q2 = *coils.L2.Q_estimated;
    if (settled(in.Q01, Q1) && settled(in.Q02, Q2)) {
      return {std::move(d), std::move(coils), in.Q01, in.Q02, iteration, std::move(note)};
    }
    for (auto [history, winding, held] : {std::tuple{&l1_wires, &coils.L1, &l1_options},
                                          std::tuple{&l2_wires, &coils.L2, &l2_options}}) {
      history->sizes.push_back(winding->wire_diameter);
      if (const std::optional<double> kept = history->cycle(); kept && !held->wire_diameter) {
        held->wire_diameter = *kept;
        note_cycle(note, *history, *kept);
      }
    }
    in.Q01 = Q1;
    in.Q02 = Q2;
    check_estimated(in);
  }
  throw std::runtime_error("the estimated unloaded Qs did not settle in 50 designs");
}

}  // namespace pinet

#include "design_record.h"

#include <algorithm>
#include <string>
#include <utility>

namespace pinet::designer {

namespace {

// The design at the Qs of its own coils: its figures are those of the
// design recomputed, Q01 and Q02 among its inputs.
design_record estimated_record(const design_inputs& inputs, const coil_options& options) {
  estimated_q_design e = design_with_estimated_q(inputs, options);
  design_record record;
  record.result = e.design.result;
  record.extras = std::move(e.design.extras);
  record.coils = both_coils(std::move(e.coils),
                            coil_loop{e.Q01_used, e.Q02_used, e.iterations, std::move(e.note)});
  return record;
}

design_record plain_record(const design_inputs& inputs) {
  design_with_extras d = design_and_extras(inputs);
  design_record record;
  record.result = d.result;
  record.extras = std::move(d.extras);
  return record;
}

// The coil named, or nothing with the reason, which names the coil.
std::optional<coil_winding> wound(const char* name, const coil_request& request,
                                  const coil_options& options, std::vector<std::string>& refusals) {
  coil_outcome o = try_wind_coil(request, options);
  if (!o.winding) refusals.push_back(std::string(name).append(": ").append(o.refusal));
  return std::move(o.winding);
}

// The coils of the network built (as built where there is one), each
// conductor sized for the larger of its current at F and, with the ratings,
// its worst current over every phase of the load from either source; a coil
// that cannot be wound is nothing, with its reason.
coils_block coils_for(const design_record& r, const coil_options& options,
                      std::vector<std::string>& refusals) {
  const design_result& n = r.network();
  const auto current = [&](element_index e) {
    double i = n.stresses[e].current;
    if (r.ratings) {
      i = std::max({i, r.ratings->source_Rin.elements[e].current_A.value,
                    r.ratings->source_10Rin.elements[e].current_A.value});
    }
    return i;
  };
  using enum element_index;
  coils_block block;
  block.L1 = wound("L1", {n.elements.L1, n.inputs.F, current(L1)}, options, refusals);
  block.L2 = wound("L2", {n.elements.L2, n.inputs.F, current(L2)}, options, refusals);
  return block;
}

}  // namespace

design_record make_record(const design_inputs& inputs, const block_request& request) {
  // With Qs estimated from the coils, the coils come from the loop, wound
  // for the design's own currents.
  const bool estimated = request.coils && request.coils->estimated_q;
  design_record record =
      estimated ? estimated_record(inputs, request.coils->options) : plain_record(inputs);
  const parts_request& parts = request.parts;
  if (parts.build) {
    record.as_built = as_built(record.result, parts.choice);
    record.retune = retune(*record.as_built, parts.retune_band, &record.retune_failed);
  }
  if (parts.mismatch) record.ratings = ratings(record.network(), *parts.mismatch);
  if (request.coils && !estimated) {
    record.coils = coils_for(record, request.coils->options, record.coil_refusals);
  }
  return record;
}

}  // namespace pinet::designer

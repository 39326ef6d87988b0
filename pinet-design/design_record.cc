#include "design_record.h"

#include <algorithm>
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
  record.coils = coils_block{std::move(e.coils),
                             coil_loop{e.Q01_used, e.Q02_used, e.iterations, std::move(e.note)}};
  return record;
}

design_record plain_record(const design_inputs& inputs) {
  design_with_extras d = design_and_extras(inputs);
  design_record record;
  record.result = d.result;
  record.extras = std::move(d.extras);
  return record;
}

// The coils of the network built (as built where there is one), each wire
// sized for the larger of its current at F and, with the ratings, its worst
// current over every phase of the load from either source.
coil_pair coils_for(const design_record& r, const coil_options& options) {
  const mismatch_ratings* rated = r.ratings ? &*r.ratings : nullptr;
  return {wind_coil(rated_coil_request(r.network(), element_index::L1, rated), options),
          wind_coil(rated_coil_request(r.network(), element_index::L2, rated), options)};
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
    record.coils = coils_block{coils_for(record, request.coils->options), std::nullopt};
  }
  return record;
}

}  // namespace pinet::designer

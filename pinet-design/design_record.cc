#include "design_record.h"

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

}  // namespace

design_record make_record(const design_inputs& inputs, const block_request& request) {
  if (request.coils && request.coils->estimated_q) {
    return estimated_record(inputs, request.coils->options);
  }
  design_with_extras d = design_and_extras(inputs);
  design_record record;
  record.result = d.result;
  record.extras = std::move(d.extras);
  if (request.coils) {
    record.coils = coils_block{wind_coils(record.result, request.coils->options), std::nullopt};
  }
  return record;
}

}  // namespace pinet::designer

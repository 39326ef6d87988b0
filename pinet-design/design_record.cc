#include "design_record.h"

namespace pinet::designer {

design_record make_record(const design_inputs& inputs, const block_request& request) {
  design_with_extras d = design_and_extras(inputs);
  design_record record;
  record.result = d.result;
  record.extras = std::move(d.extras);
  const parts_request& parts = request.parts;
  if (parts.build) {
    record.as_built = as_built(record.result, parts.choice);
    record.retune = retune(*record.as_built, parts.retune_band, &record.retune_failed);
  }
  if (parts.mismatch) record.ratings = ratings(record.network(), *parts.mismatch);
  return record;
}

}  // namespace pinet::designer

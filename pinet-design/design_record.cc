#include "design_record.h"

namespace pinet::designer {

design_record make_record(const design_inputs& inputs, const block_request&) {
  design_with_extras d = design_and_extras(inputs);
  design_record record;
  record.result = d.result;
  record.extras = std::move(d.extras);
  return record;
}

}  // namespace pinet::designer

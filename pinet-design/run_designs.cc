#include "run_designs.h"

#include "pinet/design.h"

namespace pinet::designer {

void run_designs(const design_plan& plan, const std::vector<bool>& selected,
                 const std::function<void(std::size_t, const design_record&)>& sink) {
  for (std::size_t index = 0; index < selected.size(); ++index) {
    if (!selected[index]) continue;
    design_record record;
    record.result = design(design_at(plan, index));
    record.extras = extras(record.result);
    sink(index, record);
  }
}

}  // namespace pinet::designer

// The run: combinations into designs, in order, into a sink.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "design_plan.h"
#include "design_record.h"

namespace pinet::designer {

// Designs every combination of the plan whose entry in `selected` is true,
// in index order, and hands each with its index to sink. The figures of one
// design depend on its inputs alone, so a pool of threads may later design
// ahead as long as the sink still sees them in this order.
void run_designs(const design_plan& plan, const std::vector<bool>& selected,
                 const std::function<void(std::size_t, const design_record&)>& sink);

}  // namespace pinet::designer

// The run: combinations into designs, in order, into a sink.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "design_plan.h"
#include "pinet/request.h"

namespace pinet::designer {

// Designs every combination of the plan whose entry in `selected` is true
// and hands each with its index to sink, in index order. With more than one
// thread and more than one design, the library's pool (run_ordered) of that
// many threads, the calling thread among them, designs ahead of the sink, by
// at most a bounded window of designs, so that memory stays bounded however
// long the run; the sink runs on the calling thread. Each record holds the
// blocks of `request`.
void run_designs(const design_plan& plan, const std::vector<bool>& selected,
                 const std::function<void(std::size_t, const design_record&)>& sink,
                 unsigned threads = 1, const block_requests& request = {});

}  // namespace pinet::designer

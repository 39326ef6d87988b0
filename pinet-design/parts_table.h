// The parts list under a single design in the table format: the design's,
// as-built and retuned values, the parts, the ratings to buy, and the
// as-built figures beside the design's.
#pragma once

#include <string>

#include "language.h"
#include "pinet/request.h"

namespace pinet::designer {

// Empty without an as-built network or ratings.
std::string parts_table(const design_record& record, language lang);

}  // namespace pinet::designer

// Everything shown of one design.
#pragma once

#include "pinet/extras.h"
#include "pinet/result.h"

namespace pinet::designer {

struct design_record {
  design_result result;
  design_extras extras;
};

}  // namespace pinet::designer

// Everything shown of one design.
#pragma once

#include "pinet/design.h"

namespace pinet::designer {

using design_record = design_with_extras;

}  // namespace pinet::designer

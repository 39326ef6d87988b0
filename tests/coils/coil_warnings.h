// Whether a winding carries a warning, for the coil tests.
#pragma once

#include <algorithm>

#include "pinet/coils.h"

namespace pinet::testing {

inline bool has_warning(const coil_winding& w, coil_warning warning) {
  return std::find(w.warnings.begin(), w.warnings.end(), warning) != w.warnings.end();
}

}  // namespace pinet::testing

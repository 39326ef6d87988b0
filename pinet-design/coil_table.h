// The winding table under a single design in the table format: each coil's
// figures side by side, the estimated-Q loop's, and the coils' warnings.
#pragma once

#include <string>

#include "language.h"
#include "pinet/coil_figures.h"
#include "pinet/coils.h"

namespace pinet::designer {

std::string winding_table(const coils_block& block, language lang);

}  // namespace pinet::designer

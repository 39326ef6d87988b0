// The results screen shown after every calculation.
#pragma once

#include "console/console.h"
#include "printer/figure_table.h"

namespace pinet {

// Clears the screen and shows the inputs and the results.
void show_results(console& c, const figure_table& t);

}  // namespace pinet

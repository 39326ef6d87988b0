// The results screen shown after every calculation.
#pragma once

#include "console/console.h"
#include "design_state.h"

namespace pinet {

// Clears the screen and shows the inputs and the results of s, which must be
// in display units (pF, uH, kHz; F still in Hz).
void show_results(console& c, const design_state& s);

}  // namespace pinet

// Peak voltages across the elements at the operating frequency.
#pragma once

#include <array>

#include "pinet/result.h"

namespace pinet {

// sqrt(2)*|I|*|Z| of C1, L1, C2 and L2 (element_index), V: each element with
// its loss resistance as the model has it, driven by E behind Rin. What a
// capacitor's voltage rating and a coil's turn spacing must stand.
per_element<double> peak_voltages(const design_result& d);

}  // namespace pinet

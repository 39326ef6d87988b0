// The field of the inputs that holds a quantity, for the dialogue, which
// reads each input into its field.
#pragma once

#include "pinet/inputs.h"

namespace pinet {

// Nothing for Qn2max, which no field holds.
const double* field_of(const design_inputs& inputs, quantity q);
double* field_of(design_inputs& inputs, quantity q);

}  // namespace pinet

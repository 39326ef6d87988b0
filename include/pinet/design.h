/// \file
/// The whole calculation of one design.
#pragma once

#include "pinet/extras.h"
#include "pinet/inputs.h"
#include "pinet/result.h"

namespace pinet {

/// Synthesis of the four elements, the analysis at F and 2F, the three
/// bandwidths from the sweeps and the derived figures: the same numbers, bit
/// for bit, as the interactive programs show. Throws std::invalid_argument,
/// naming the input and its limit, when the inputs lie outside the box that
/// the dialogue accepts (check_inputs).
design_result design(const design_inputs& inputs);

/// The same calculation without the check, for callers with limits of their
/// own (the dialogue's menu, whose limits differ from the first dialogue's).
/// Outside the box the figures may be not-a-number or infinite.
design_result design_unchecked(const design_inputs& inputs);

/// A design and its extras (pinet/extras.h) in one call, checked as design()
/// is: the same figures as design() and then extras(), for less work, since
/// the search for the I response maximum goes on from the calculation's own
/// walk of that response instead of walking it again.
struct design_with_extras {
  design_result result;  ///< as design() gives it
  design_extras extras;  ///< as extras() gives it for that result
};

/// A design and its extras in one call (design_with_extras). Throws
/// std::invalid_argument as design() does.
design_with_extras design_and_extras(const design_inputs& inputs);

}  // namespace pinet

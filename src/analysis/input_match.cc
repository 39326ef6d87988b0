#include "analysis/input_match.h"

#include <cmath>

namespace pinet {

input_match input_match_of(double S11) {
  return {(1 + S11) / (1 - S11), -20 * std::log10(S11)};
}

}  // namespace pinet

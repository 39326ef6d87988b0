// The amplifier's table under a single design in the table format: its
// figures a row each, the ones that are nothing left out, and its warnings
// as sentences.
#pragma once

#include <string>

#include "language.h"
#include "pinet/amplifier.h"

namespace pinet::designer {

std::string amplifier_table(const amplifier_block& block, language lang);

}  // namespace pinet::designer

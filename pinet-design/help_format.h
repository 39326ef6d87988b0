// CLI11's help in the language of the run, its columns lined up by
// characters rather than bytes.
#pragma once

#include <CLI/CLI.hpp>

#include "language.h"

namespace pinet::designer {

// Sets the help's own words ("Usage", "Options", "REQUIRED") in lang and a
// formatter that pads the option column by characters. Call before adding
// options, so that they fall in the group named in lang.
void use_help_format(CLI::App& app, language lang);

}  // namespace pinet::designer

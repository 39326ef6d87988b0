// The build sheet on the page: the file of pinet-design's --sheet for the
// design shown, with the Parts section's choice and the page's air coils.
#pragma once

#include <emscripten/val.h>

#include <string>

#include "parts.h"
#include "pinet/inputs.h"

namespace pinet::web {

// The sheet, with the command line that makes the same file: pinet-design
// with the inputs, the Parts section's options, --coil air (where both coils
// can be wound), --lang and --sheet file_name. lang is "ru" or "en".
std::string sheet_file(const design_inputs& in, const page_parts& parts, const std::string& lang,
                       const std::string& file_name);

}  // namespace pinet::web

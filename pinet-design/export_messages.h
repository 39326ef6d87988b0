// The messages of the exports, in Russian or English.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "language.h"
#include "whole_file.h"

namespace pinet::designer {

// The exports were asked for a run of `designs` designs, not one.
std::string exports_need_one_line(std::size_t designs, language lang);

// --sweep TEXT cannot be read.
std::string sweep_error_line(std::string_view text, language lang);

// --z0 TEXT is no positive number.
std::string z0_error_line(std::string_view text, language lang);

// Two exports name one file: `option_a file_a` and `option_b file_b`; or
// both go to standard output.
std::string same_file_line(std::string_view option_a, std::string_view file_a,
                           std::string_view option_b, std::string_view file_b, bool to_stdout,
                           language lang);

// A file that could not be written, and why.
std::string file_error_line(const file_error& error, language lang);

// Standard output could not be written, and why (none when the system
// said nothing).
std::string output_error_line(std::string_view reason, language lang);

}  // namespace pinet::designer

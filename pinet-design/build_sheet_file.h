// The build sheet of --sheet: the designs of a run as the library's sheet,
// with the command line that makes it again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pinet/request.h"
#include "language.h"

namespace pinet::designer {

// The words of the command line as one line a shell reads back to the same
// words: the program's name, then each argument, quoted where it needs it.
std::string command_line_text(int argc, const char* const* argv);

// The sheet of one design, or of the optimiser's pair on each of its bands.
std::string build_sheet_text(const std::vector<design_record>& records, language lang,
                             const std::string& command_line);

}  // namespace pinet::designer

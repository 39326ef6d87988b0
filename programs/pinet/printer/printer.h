// The report appended to the report file on request.
#pragma once

#include <optional>
#include <string>

#include "printer/figure_table.h"

namespace pinet {

// The 31 lines of one report, each ending in CR LF, in UTF-8. date is
// YYYYMMDD; without one its place is left blank.
std::string format_report(const figure_table& t, const std::optional<std::string>& date);

// Appends text to the file at path, creating it when absent. Returns the
// operating system's reason when the file cannot be opened, written or closed.
std::optional<std::string> append_to_file(const std::string& path, const std::string& text);

// Formats the report and appends it in one write; nothing when it was written,
// otherwise the reason.
std::optional<std::string> output_printer(const figure_table& t,
                                          const std::optional<std::string>& date,
                                          const std::string& path);

}  // namespace pinet

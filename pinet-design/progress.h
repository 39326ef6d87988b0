// The progress bar of a long run, on standard error of a terminal.
#pragma once

#include <cstddef>
#include <string>

#include "language.h"

namespace pinet::designer {

// Runs of more designs than this show the bar.
inline constexpr std::size_t kProgressFrom = 300;

// "[#########-----------]  45%  450/1000  0:12 left": done of total designs
// after elapsed_seconds, the time left estimated at the pace so far.
std::string progress_line(std::size_t done, std::size_t total, double elapsed_seconds,
                          language lang);

// Whether standard error is a terminal (a bar makes no sense in a file).
bool stderr_is_terminal();

}  // namespace pinet::designer

// The whole designer: command line in, designs out.
#pragma once

#include <ostream>

#include "language.h"

namespace pinet::designer {

// Reads the command line, checks every combination against the dialogue's
// box, designs them in order and writes them to out as they come; messages
// go to err, and a progress bar too when err_is_terminal; all of it in
// unless_asked when --lang is not given. Returns the exit
// status: 0 on success and after --help or --version; 2 for a command line
// refused or an export that cannot be written, in which case nothing is
// written to out; 2 too, after a message, when out itself cannot be written
// (full, closed, its reader gone), which stops the run at once.
int run_program(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                bool err_is_terminal, language unless_asked);

}  // namespace pinet::designer

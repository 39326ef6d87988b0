// The dialogue: inputs with their limits and restarts, the calculation, the
// results screen and the menu.
#pragma once

#include <string>

#include "console/console.h"
#include "pinet/inputs.h"

namespace pinet {

inline constexpr const char* kReportFile = "rezultat.txt";

// Exit statuses of the program.
inline constexpr int kExitDone = 0;
inline constexpr int kExitInputEnded = 1;
inline constexpr int kExitReportFailed = 2;

// Runs until menu choice 5 (kExitDone), the end of the input or an output
// that fails (kExitInputEnded, after what it could write) or a report that
// cannot be written (kExitReportFailed).
// The report goes to report_path.
int run_main_loop(console& c, const std::string& report_path = kReportFile);

// The input dialogue on a new calculation, restarts included; returns the
// eight accepted inputs (F in Hz).
design_inputs ask_inputs(console& c);

}  // namespace pinet

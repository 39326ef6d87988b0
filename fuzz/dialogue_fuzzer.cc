// A whole run of the program on arbitrary standard input, with a platform
// that neither clears nor sleeps and a report that goes nowhere.
//
// Properties: no crash or undefined behaviour; every dialogue the input
// completes hands on only values within the input limits; no screen shows a
// figure that is not a number or infinite; the program ends either through
// menu choice 5 or because the input has ended, never through a failed
// report, and never before its input is read.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "console/console.h"
#include "dialogue/main_loop.h"
#include "pinet/limits.h"
#include "quiet_platform.h"
#include "require.h"

namespace pinet::fuzzing {

namespace {

#ifdef _WIN32
constexpr const char* kNullDevice = "NUL";
#else
constexpr const char* kNullDevice = "/dev/null";
#endif

// The values that reach the calculation are those ask_inputs leaves behind;
// the input is read as a series of dialogues until it ends.
void check_dialogues(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::ostringstream out;
  quiet_platform sys;
  console c{in, out, code_page::utf8, sys};
  try {
    for (;;) {
      require(check_inputs(ask_inputs(c)).empty(), "a completed dialogue keeps every input limit");
    }
  } catch (const input_ended&) {
  }
}

void check_whole_run(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::ostringstream out;
  quiet_platform sys;
  console c{in, out, code_page::utf8, sys};
  const int status = run_main_loop(c, kNullDevice);
  require(status == kExitDone || status == kExitInputEnded,
          "the run ends by choice 5 or end of input");
  if (status == kExitInputEnded) require(in.eof(), "the run gives up only at the end of the input");
  const std::string shown = out.str();
  require(shown.find("NaN") == std::string::npos && shown.find("Inf") == std::string::npos,
          "every figure shown is a finite number");
}

}  // namespace

}  // namespace pinet::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  pinet::fuzzing::check_dialogues(text);
  pinet::fuzzing::check_whole_run(text);
  return 0;
}

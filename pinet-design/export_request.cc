#include "export_request.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "export_messages.h"

namespace pinet::designer {

namespace {

// A positive, finite number and nothing else.
std::optional<double> positive_number(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result r = std::from_chars(text.data(), end, value);
  if (r.ec != std::errc() || r.ptr != end || !(value > 0) || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

bool wants_exports(const export_request& request) {
  return !request.spice.empty() || !request.touchstone.empty() || !request.sweep_csv.empty();
}

std::optional<export_request> read_export_request(const command_line& cl, std::ostream& err) {
  export_request request;
  request.spice = cl.spice;
  request.touchstone = cl.touchstone;
  request.sweep_csv = cl.sweep_csv;
  if (!cl.sweep.empty()) {
    if (!wants_exports(request)) {
      err << export_option_alone_line("--sweep", cl.lang) << "\n";
      return std::nullopt;
    }
    try {
      // MHz to Hz as the dialogue converts F.
      request.sweep = parse_sweep(cl.sweep, 1000000);
    } catch (const std::invalid_argument&) {
      err << sweep_error_line(cl.sweep, cl.lang) << "\n";
      return std::nullopt;
    }
  }
  if (!cl.z0.empty()) {
    if (request.touchstone.empty()) {
      err << export_option_alone_line("--z0", cl.lang) << "\n";
      return std::nullopt;
    }
    const std::optional<double> z0 = positive_number(cl.z0);
    if (!z0) {
      err << z0_error_line(cl.z0, cl.lang) << "\n";
      return std::nullopt;
    }
    request.z0 = *z0;
  }
  return request;
}

}  // namespace pinet::designer

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <system_error>

#include "pinet/exports.h"
#include "pinet/number_text.h"

namespace pinet {

namespace {

// The default sweep: thousandths of F, from 0.1*F (900 below F) to 3.5*F.
constexpr int kDefaultBelowF = 900;
constexpr int kDefaultPoints = 3401;
constexpr double kDefaultStep = 0.001;

}  // namespace

sweep_range default_sweep(double F) {
  sweep_range sweep;
  sweep.points = kDefaultPoints;
  sweep.anchor = F;
  sweep.anchor_index = kDefaultBelowF;
  sweep.step = kDefaultStep * F;
  sweep.start = sweep_frequency(sweep, 0);
  sweep.stop = sweep_frequency(sweep, kDefaultPoints - 1);
  return sweep;
}

namespace {

// The whole of text as a whole number (no sign, no blanks around it).
bool read_whole(std::string_view text, long& value) {
  const char* end = text.data() + text.size();
  const std::from_chars_result r = std::from_chars(text.data(), end, value);
  return r.ec == std::errc() && r.ptr == end;
}

}  // namespace

sweep_range parse_sweep(std::string_view text, double hz_per_unit) {
  const std::string quoted = "sweep \"" + std::string(text) + "\": ";
  const std::size_t first = text.find(':');
  const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
  if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos) {
    throw std::invalid_argument(quoted + "expected START:STOP:POINTS");
  }
  double start = 0;
  double stop = 0;
  long points = 0;
  if (!read_decimal(text.substr(0, first), start) ||
      !read_decimal(text.substr(first + 1, second - first - 1), stop)) {
    throw std::invalid_argument(quoted + "START and STOP must be numbers");
  }
  if (!read_whole(text.substr(second + 1), points) || points < 2 || points > kMaxSweepPoints) {
    throw std::invalid_argument(quoted + "POINTS must be a whole number from 2 to " +
                                std::to_string(kMaxSweepPoints));
  }
  const sweep_range sweep{start * hz_per_unit, stop * hz_per_unit, static_cast<int>(points)};
  // Written to admit no not-a-number.
  if (!(sweep.start > 0 && sweep.start < sweep.stop && std::isfinite(sweep.stop))) {
    throw std::invalid_argument(quoted + "START must be above 0 and below STOP");
  }
  // Steps below a few ulps of STOP would repeat frequencies, and every reader
  // of the files needs them strictly ascending.
  if ((sweep.stop - sweep.start) / (sweep.points - 1) < 1e-12 * sweep.stop) {
    throw std::invalid_argument(quoted + "STOP - START is too small for POINTS frequencies");
  }
  return sweep;
}

double sweep_frequency(const sweep_range& sweep, int i) {
  if (sweep.step > 0) return sweep.anchor + (i - sweep.anchor_index) * sweep.step;
  if (i == sweep.points - 1) return sweep.stop;
  const double step = (sweep.stop - sweep.start) / (sweep.points - 1);
  return sweep.start + i * step;
}

}  // namespace pinet

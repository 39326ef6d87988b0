// The two readers on arbitrary bytes: the line parsers directly, then read_real
// and read_integer reading the bytes as standard input.
//
// Properties: no crash or undefined behaviour; a real is always finite and
// depends only on the first 10 characters of its line; each reader returns
// exactly the numbers of the lines that hold one, in order, shows one message
// for each line it rejects, and gives up when the input ends.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "dialogue/readers.h"
#include "quiet_platform.h"
#include "require.h"

namespace pinet::fuzzing {

namespace {

// The lines as the console hands them over: split at line feeds, a last line
// without its line feed included, one trailing carriage return dropped.
std::vector<std::string_view> typed_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view typed = text.substr(0, end);
    if (!typed.empty() && typed.back() == '\r') typed.remove_suffix(1);
    lines.push_back(typed);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return lines;
}

bool same_bits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

void check_parse_real(std::string_view typed) {
  const std::optional<double> value = readers::parse_real(typed);
  if (value) require(std::isfinite(*value), "parse_real returns only finite numbers");
  const std::optional<double> head = readers::parse_real(typed.substr(0, 10));
  require(value.has_value() == head.has_value() && (!value || same_bits(*value, *head)),
          "parse_real reads only the first 10 characters");
}

struct expected_readings {
  std::vector<double> values;
  int messages = 0;
};

expected_readings expected_reals(const std::vector<std::string_view>& lines) {
  expected_readings e;
  for (std::string_view typed : lines) {
    if (const std::optional<double> value = readers::parse_real(typed)) {
      e.values.push_back(*value);
    } else {
      ++e.messages;
    }
  }
  return e;
}

expected_readings expected_integers(const std::vector<std::string_view>& lines) {
  expected_readings e;
  for (std::string_view typed : lines) {
    const readers::integer_reading reading = readers::parse_integer(typed);
    if (reading.what == readers::integer_reading::number) e.values.push_back(reading.value);
    if (reading.what == readers::integer_reading::failed) ++e.messages;
  }
  return e;
}

// Reads with `reader` until the input ends and compares with `expected`.
// Each message is one output line; the readers write nothing else.
template <typename Reader>
void check_reader(std::string_view text, const expected_readings& expected, Reader reader) {
  std::istringstream in{std::string(text)};
  std::ostringstream out;
  quiet_platform sys;
  console c{in, out, code_page::utf8, sys};
  std::size_t read = 0;
  try {
    for (;;) {
      const double value = reader(c);
      require(read < expected.values.size(), "a reader returns a number the input does not hold");
      require(same_bits(value, expected.values[read]), "a reader returns the number of its line");
      ++read;
    }
  } catch (const input_ended&) {
  }
  require(read == expected.values.size(), "a reader returns every number of the input");
  const std::string shown = out.str();
  const auto messages = std::count(shown.begin(), shown.end(), '\n');
  require(messages == expected.messages, "a reader shows one message for each rejected line");
}

}  // namespace

}  // namespace pinet::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pinet;
  using namespace pinet::fuzzing;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // The whole input as one line, line ends and all.
  check_parse_real(text);
  readers::parse_integer(text);

  const std::vector<std::string_view> lines = typed_lines(text);
  for (std::string_view typed : lines) check_parse_real(typed);
  check_reader(text, expected_reals(lines), [](console& c) { return readers::read_real(c); });
  check_reader(text, expected_integers(lines),
               [](console& c) { return static_cast<double>(readers::read_integer(c)); });
  return 0;
}

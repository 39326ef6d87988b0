// docs/options.md lists the option table and its rules as the library
// holds them: the part between its markers is made here, and a change to
// the table that leaves the page as it was fails. PINET_WRITE_DOCS=1 writes
// the part anew.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "pinet/number_text.h"
#include "pinet/options.h"

namespace pinet {
namespace {

constexpr std::string_view kBegin = "<!-- made from the option table: begin -->\n";
constexpr std::string_view kEnd = "<!-- made from the option table: end -->\n";

std::string_view rule_name(rule_kind k) {
  switch (k) {
    case rule_kind::needs:
      return "needs";
    case rule_kind::excludes:
      return "excludes";
    case rule_kind::not_all:
      return "not all of";
    case rule_kind::required_unless:
      return "required unless";
    case rule_kind::one_design:
      return "one design";
    case rule_kind::mode_default:
      return "default while";
  }
  return "";
}

std::string listed(std::span<const std::string_view> names) {
  std::string text;
  for (const std::string_view n : names)
    text.append(text.empty() ? "" : ", ").append("`").append(n).append("`");
  return text;
}

std::string units_of(const option_descriptor& o) {
  if (o.typed_unit.empty()) return "";
  std::string text(o.typed_unit);
  if (o.divisor != 1) {
    text.append(" (÷ ")
        .append(shortest_text(o.divisor))
        .append(" = ")
        .append(o.si_unit)
        .append(")");
  } else if (o.scale != 1 || o.typed_unit != o.si_unit) {
    text.append(" (× ").append(shortest_text(o.scale)).append(" = ").append(o.si_unit).append(")");
  }
  return text;
}

std::string accepted_of(const option_descriptor& o) {
  if (o.kind == option_kind::choice) return accepted_text(o, false);
  const bool bounded = std::isfinite(o.bounds.low) || std::isfinite(o.bounds.high);
  if (!bounded) return o.input ? "the dialogue's limits" : "";
  if (!o.wanted.en.empty()) return std::string(o.wanted.en);
  return accepted_text(o, false);
}

std::string made_part() {
  std::ostringstream md;
  md << kBegin
     << "\n| Option | Python | Page | Kind | Unit | Accepted | Default | Block | Goes to |\n"
     << "|---|---|---|---|---|---|---|---|---|\n";
  for (const option_descriptor& o : option_descriptors()) {
    md << "| `" << o.cli << "` | " << (o.python.empty() ? "" : "`" + std::string(o.python) + "`")
       << " | " << (o.page.empty() ? "" : "`" + std::string(o.page) + "`") << " | "
       << option_kind_code(o.kind) << (o.required ? ", required" : "") << " | " << units_of(o)
       << " | " << accepted_of(o) << " | "
       << (o.default_value.empty() ? "" : "`" + std::string(o.default_value) + "`") << " | "
       << option_block_code(o.block) << " | `" << o.goes << "` |\n";
  }
  md << "\n| Rule | Options | Others | Refusal (English; Russian in the table) |\n"
     << "|---|---|---|---|\n";
  for (const option_rule& r : option_rules()) {
    std::string others = listed(r.others);
    if (r.kind == rule_kind::mode_default)
      others = "`" + std::string(r.value) + "` while " + others;
    md << "| " << rule_name(r.kind) << " | " << listed(r.options) << " | " << others << " | "
       << r.refusal.en << " |\n";
  }
  md << "\n" << kEnd;
  return md.str();
}

TEST(OptionsDoc, ListsTheTableAsItIs) {
  const std::string path = std::string(PINET_DOCS) + "/options.md";
  std::ifstream in(path, std::ios::binary);
  std::stringstream page;
  page << in.rdbuf();
  std::string text = page.str();
  const std::size_t begin = text.find(kBegin);
  const std::size_t end = text.find(kEnd);
  ASSERT_NE(begin, std::string::npos) << path;
  ASSERT_NE(end, std::string::npos) << path;
  const std::string made = made_part();
  if (std::getenv("PINET_WRITE_DOCS")) {
    text.replace(begin, end + kEnd.size() - begin, made);
    std::ofstream(path, std::ios::binary) << text;
    return;
  }
  EXPECT_EQ(text.substr(begin, end + kEnd.size() - begin), made)
      << "run the test with PINET_WRITE_DOCS=1 to write " << path << " anew";
}

}  // namespace
}  // namespace pinet

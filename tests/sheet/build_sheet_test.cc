// The build sheet: self-contained, the same bytes for the same request, the
// values of the design in it, the ratings to buy, the windings to scale and
// blocks it does not know shown from their own tables.
#include "pinet/build_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>

#include "../../src/sheet/drawings.h"
#include "pinet/coils.h"
#include "support/fixed_design.h"

namespace pinet {
namespace {

sheet_design sheet_of(const design_result& d) {
  return {d,           extras(d), std::nullopt, std::nullopt, retune_failure::none, std::nullopt,
          std::nullopt, {}};
}

// The typical design built from E24 pairs, rated for SWR 2, with air coils.
build_sheet_request typical_request() {
  const design_result d = testing::fixed_design();
  sheet_design s = sheet_of(d);
  parts_choice choice;
  choice.series = e_series::E24;
  choice.pick = part_pick::pair;
  s.as_built = as_built(d, choice);
  s.retune = retune(*s.as_built, std::nullopt);
  s.ratings = ratings(s.as_built->result, 2);
  s.coils = both_coils(wind_coils(d, coil_options{}));
  build_sheet_request r;
  r.designs = {s};
  r.command_line = "pinet-design --freq 7 --sheet 'a <b>.html'";
  return r;
}

std::string g6(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", x);
  return text;
}

std::size_t count_of(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(BuildSheet, SelfContainedAndTheSameBytesEachTime) {
  const std::string sheet = build_sheet(typical_request());
  EXPECT_EQ(sheet, build_sheet(typical_request()));
  EXPECT_TRUE(sheet.starts_with("<!DOCTYPE html>"));
  for (const char* outside : {"<script", "src=", "href=", "url(", "@import", "<link", "<img"}) {
    EXPECT_EQ(sheet.find(outside), std::string::npos) << outside;
  }
  // The only address is the SVG namespace, which nothing fetches.
  EXPECT_EQ(count_of(sheet, "http"), count_of(sheet, "xmlns=\"http://www.w3.org/2000/svg\""));
  // The command line comes back escaped, once.
  EXPECT_NE(sheet.find("--sheet &#39;a &lt;b&gt;.html&#39;"), std::string::npos);
  EXPECT_EQ(sheet.find("<b>.html"), std::string::npos);
  EXPECT_THROW(build_sheet({}), std::invalid_argument);
}

TEST(BuildSheet, HoldsTheValuesAsBuiltAndTheRatingsToBuy) {
  const build_sheet_request r = typical_request();
  const sheet_design& s = r.designs.front();
  const std::string sheet = build_sheet(r);
  // C1 of two E24 parts, its value and parts on the schematic and the list.
  const std::vector<double>& parts = s.as_built->C1_parts;
  ASSERT_EQ(parts.size(), 2u);
  const std::string made_of = "(" + g6(parts[0] * 1e12) + " + " + g6(parts[1] * 1e12) + " pF)";
  EXPECT_GE(count_of(sheet, made_of), 2u) << made_of;
  EXPECT_NE(sheet.find(g6(s.as_built->result.elements.C1 * 1e12) + " pF"), std::string::npos);
  EXPECT_NE(sheet.find(g6(s.retune->C2 * 1e12) + " pF"), std::string::npos);
  // Each element's rating: the larger of the two sources' worst cases.
  for (std::size_t e = 0; e < 4; ++e) {
    const double V = std::max(s.ratings->source_Rin.elements[e].peak_V.value,
                              s.ratings->source_10Rin.elements[e].peak_V.value);
    char cell[64];
    std::snprintf(cell, sizeof cell, "<td class=\"n\">%.4g</td>", V);
    EXPECT_NE(sheet.find(cell), std::string::npos) << cell;
  }
  // The main figures at F, and each coil's turns.
  for (const double figure : {s.result.match.S11, s.as_built->result.harmonics.KF_U,
                              s.coils->L1->turns, s.coils->L2->turns}) {
    EXPECT_NE(sheet.find(">" + g6(figure) + "<"), std::string::npos) << figure;
  }
  EXPECT_NE(sheet.find("lang=\"en\""), std::string::npos);

  build_sheet_request ru = r;
  ru.lang = sheet_language::ru;
  const std::string russian = build_sheet(ru);
  EXPECT_NE(russian.find("Перечень элементов"), std::string::npos);
  EXPECT_EQ(russian.find("Parts list"), std::string::npos);
}

// Without --mismatch the ratings are those of the matched load, the worse
// of the two sources: the limit of the worst cases as the SWR goes to 1.
TEST(BuildSheet, RatingsAtTheMatchedLoadAreTheLimitOfTheMismatch) {
  const design_result d = testing::fixed_design();
  build_sheet_request r;
  r.designs = {sheet_of(d)};
  const std::string sheet = build_sheet(r);
  const mismatch_ratings nearly = ratings(d, 1 + 1e-9);
  for (std::size_t e = 0; e < 4; ++e) {
    const double I = std::max(nearly.source_Rin.elements[e].current_A.value,
                              nearly.source_10Rin.elements[e].current_A.value);
    char cell[64];
    std::snprintf(cell, sizeof cell, "<td class=\"n\">%.3g</td></tr>", I);
    EXPECT_NE(sheet.find(cell), std::string::npos) << cell;
  }
  EXPECT_NE(sheet.find("with the matched load"), std::string::npos);
}

TEST(BuildSheet, DrawingScales) {
  struct scale_case {
    double width, height, scale;
  };
  const scale_case cases[] = {
      {100, 80, 1},   {120, 92, 1},    {121, 10, 0.5},   {240, 184, 0.5},
      {241, 10, 0.2}, {1200, 10, 0.1}, {1201, 10, 0.05}, {10, 1000, 0.05},
  };
  for (const scale_case& c : cases) {
    EXPECT_DOUBLE_EQ(sheet::drawing_scale(c.width, c.height, 120, 92), c.scale)
        << c.width << " x " << c.height;
  }
}

// A winding is drawn to scale: a stroke as thick as the wire and one
// stroke per turn begun, each a pitch on, in print millimetres.
TEST(BuildSheet, WindingsToScale) {
  coil_winding air;
  air.kind = coil_kind::air;
  air.turns = 12.5;
  air.wire_diameter = 2e-3;
  air.former_diameter = 40e-3;
  air.mean_diameter = 42e-3;
  air.pitch = 4e-3;
  air.length = 50e-3;
  const std::string one = sheet::winding_svg(air, sheet_language::en);
  EXPECT_NE(one.find("stroke-width=\"2\""), std::string::npos);
  EXPECT_NE(one.find(">1:1<"), std::string::npos);
  const std::regex turn("<line x1=\"([0-9.]+)\" y1=\"[0-9.]+\" x2=\"[0-9.]+\" y2=\"[0-9.]+\"/>");
  std::vector<double> starts;
  for (auto it = std::sregex_iterator(one.begin(), one.end(), turn); it != std::sregex_iterator();
       ++it) {
    starts.push_back(std::stod((*it)[1]));
  }
  ASSERT_EQ(starts.size(), 13u);
  for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 4, 1e-3);

  // Ten times the size: drawn at 1:10, the wire 2 mm thick on paper.
  air.wire_diameter *= 10;
  air.former_diameter = *air.former_diameter * 10;
  air.mean_diameter = *air.mean_diameter * 10;
  air.pitch = *air.pitch * 10;
  air.length = *air.length * 10;
  const std::string tenth = sheet::winding_svg(air, sheet_language::en);
  EXPECT_NE(tenth.find("stroke-width=\"2\""), std::string::npos);
  EXPECT_NE(tenth.find(">1:10<"), std::string::npos);

  coil_winding toroid;
  toroid.kind = coil_kind::toroid;
  toroid.turns = 25.2;
  toroid.wire_diameter = 1e-3;
  toroid.core = "T-200-2";
  const std::string ring = sheet::winding_svg(toroid, sheet_language::en);
  EXPECT_NE(ring.find(">T-200-2<"), std::string::npos);
  EXPECT_EQ(count_of(ring, "<line "), 26u);
}

// A block the sheet knows nothing of is shown from its own figure table; a
// row that has nothing on every design is left out.
TEST(BuildSheet, ShowsFurtherBlocksFromTheirTables) {
  struct later {
    double tap = 0;
    bool used = false;
  };
  static constexpr block_figure<later> kTable[] = {
      {"tap",
       "",
       1,
       {"Отвод", "Tap turns"},
       3,
       [](const later& l) -> figure_value { return l.tap; }},
      {"used", "", 1, {"Занят", "Used"}, 6, [](const later& l) -> figure_value { return l.used; }},
      {"never",
       "",
       1,
       {"Никогда", "Never shown"},
       6,
       [](const later&) -> figure_value { return {}; }},
  };
  const later one{4.321, true};
  build_sheet_request r;
  r.designs = {sheet_of(testing::fixed_design())};
  r.blocks.push_back(sheet_block_of<later>({"Бак", "Tank"}, kTable, {&one}));
  const std::string sheet = build_sheet(r);
  EXPECT_NE(sheet.find("<h3>Tank</h3>"), std::string::npos);
  EXPECT_NE(sheet.find("<th>Tap turns</th><td class=\"n\">4.32</td>"), std::string::npos);
  EXPECT_NE(sheet.find("<th>Used</th><td class=\"n\">yes</td>"), std::string::npos);
  EXPECT_EQ(sheet.find("Never shown"), std::string::npos);
}

}  // namespace
}  // namespace pinet

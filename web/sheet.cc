#include "sheet.h"

#include "pinet/number_text.h"
#include "pinet/build_sheet.h"
#include "pinet/coils.h"
#include "pinet/design.h"
#include "pinet/limits.h"
#include "pinet/standard_values.h"

namespace pinet::web {

namespace {

// The words pinet-design reads back to the same design and blocks. A file
// name that needs quoting is the page's own, and never does.
std::string command_line(const design_inputs& in, const page_parts& p, bool coils,
                         const std::string& lang, const std::string& file_name) {
  std::string text = "pinet-design";
  const auto add = [&](std::string_view option, const std::string& value) {
    text.append(" ").append(option).append(" ").append(value);
  };
  for (const input_descriptor& d : input_descriptors()) {
    if (d.option.empty()) continue;
    add("--" + std::string(d.option), shortest_text(in.*d.field / d.scale));
  }
  if (p.choice.series) {
    add("--standard", std::string(series_name(*p.choice.series)));
    if (p.choice.pick == part_pick::pair) add("--pick", "pair");
  }
  struct by_hand {
    const char* option;
    const std::optional<double>& value;  // F or H
    double scale;                        // to the option's unit
  };
  const by_hand values[] = {{"--c1-pF", p.choice.C1, 1e12},
                            {"--c2-pF", p.choice.C2, 1e12},
                            {"--l1-uH", p.choice.L1, 1e6},
                            {"--l2-uH", p.choice.L2, 1e6}};
  for (const by_hand& v : values) {
    if (v.value) add(v.option, shortest_text(*v.value * v.scale));
  }
  if (p.band) {
    add("--retune-band",
        shortest_text(p.band->low / 1e6) + ":" + shortest_text(p.band->high / 1e6));
  }
  if (p.swr) add("--mismatch", shortest_text(*p.swr));
  if (coils) add("--coil", "air");
  add("--lang", lang);
  add("--sheet", file_name);
  return text;
}

}  // namespace

std::string sheet_file(const design_inputs& in, const page_parts& p, const std::string& lang,
                       const std::string& file_name) {
  if (!check_inputs(in).empty()) return "";
  design_with_extras d = design_and_extras(in);
  sheet_design s{d.result,     std::move(d.extras),  std::nullopt,
                 std::nullopt, retune_failure::none, std::nullopt,
                 std::nullopt, {}};
  if (p.build) {
    s.as_built = as_built(s.result, p.choice);
    s.retune = retune(*s.as_built, p.band, &s.retune_failed);
  }
  const design_result& network = s.as_built ? s.as_built->result : s.result;
  if (p.swr) s.ratings = ratings(network, *p.swr);
  // The page's coils, air-cored with the calculation's own choices, wound
  // as pinet-design's --coil air winds them; left out where either cannot be.
  const mismatch_ratings* rated = s.ratings ? &*s.ratings : nullptr;
  coil_outcome L1 = try_wind_coil(rated_coil_request(network, element_index::L1, rated), {});
  coil_outcome L2 = try_wind_coil(rated_coil_request(network, element_index::L2, rated), {});
  const bool coils = L1.winding && L2.winding;
  if (coils) s.coils = coils_block{std::move(L1.winding), std::move(L2.winding), std::nullopt};

  build_sheet_request r;
  r.designs.push_back(std::move(s));
  r.lang = lang == "ru" ? sheet_language::ru : sheet_language::en;
  r.command_line = command_line(in, p, coils, lang, file_name);
  return build_sheet(r);
}

}  // namespace pinet::web

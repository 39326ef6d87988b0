// From figures to parts on the page: the as-built network, its retuning and
// the ratings, as pinet-design's blocks of the same names.
#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>

#include "pinet/as_built.h"
#include "pinet/result.h"

namespace pinet::web {

// The page's choice: {series: "" or "E6" ... "E192", pick: "nearest" or
// "pair", C1_pF, C2_pF, L1_uH, L2_uH: a number or null, band_MHz: [F1, F2]
// or null, swr: a number or null}, checked by the page before.
struct page_parts {
  bool build = false;  // a series or a value by hand
  parts_choice choice;
  std::optional<frequency_band> band;
  std::optional<double> swr;
};
page_parts read_page_parts(const emscripten::val& options);

// {as_built, retune, ratings, coils, warnings}: the blocks of pinet-design's
// JSON, each null where not asked for (retune also where there is none;
// warnings then says why); the coils those of the network built.
emscripten::val parts_object(const design_result& d, const page_parts& parts);

// The network the exports describe: the as-built one where there is one.
design_result exported_network(const design_result& d, const page_parts& parts);

}  // namespace pinet::web

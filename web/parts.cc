#include "parts.h"

#include "figure_objects.h"
#include "pinet/choice_codes.h"
#include "pinet/parts_figures.h"
#include "pinet/ratings.h"

namespace pinet::web {

namespace {

using emscripten::val;

std::optional<double> number_at(const val& options, const char* name, double scale) {
  const val v = options[name];
  if (v.isNull() || v.isUndefined()) return std::nullopt;
  return v.as<double>() * scale;
}

}  // namespace

page_parts read_page_parts(const val& options) {
  page_parts p;
  p.choice.series = series_named(options["series"].as<std::string>());
  // The page offers the two codes alone.
  p.choice.pick =
      value_of_code<part_pick>(options["pick"].as<std::string>()).value_or(part_pick::nearest);
  p.choice.C1 = number_at(options, "C1_pF", 1e-12);
  p.choice.C2 = number_at(options, "C2_pF", 1e-12);
  p.choice.L1 = number_at(options, "L1_uH", 1e-6);
  p.choice.L2 = number_at(options, "L2_uH", 1e-6);
  p.build = p.choice.series || p.choice.C1 || p.choice.C2 || p.choice.L1 || p.choice.L2;
  const val band = options["band_MHz"];
  if (!band.isNull() && !band.isUndefined()) {
    p.band = frequency_band{band[0].as<double>() * 1e6, band[1].as<double>() * 1e6};
  }
  p.swr = number_at(options, "swr", 1);
  return p;
}

val parts_object(const design_result& d, const page_parts& p) {
  val o = val::object();
  o.set("as_built", val::null());
  o.set("retune", val::null());
  o.set("ratings", val::null());
  val warnings = val::array();
  std::optional<as_built_network> built;
  // The page runs without exceptions: parts that as_built() would refuse are
  // said so, and the design's own network stands in for them.
  if (p.build && !as_built_refusal(d, p.choice).empty()) {
    warnings.call<void>("push", std::string(kPartsRefusedCode));
  } else if (p.build) {
    built = as_built(d, p.choice);
    o.set("as_built", keyed_object(as_built_values(*built)));
    retune_failure failure = retune_failure::none;
    const std::optional<retuned_network> t = retune(*built, p.band, &failure);
    if (t) o.set("retune", keyed_object(retune_values(*t)));
    if (failure != retune_failure::none) {
      warnings.call<void>("push", std::string(retune_failure_code(failure)));
    }
    if (t && t->trim_failure != retune_failure::none) {
      warnings.call<void>("push", std::string(retune_failure_code(t->trim_failure)));
    }
  }
  const design_result& network = built ? built->result : d;
  std::optional<mismatch_ratings> rated;
  if (p.swr) {
    rated = ratings(network, *p.swr);
    o.set("ratings", keyed_object(ratings_values(*rated)));
  }
  // The coils of the network built, as pinet-design's --coil air winds them
  // with these options.
  o.set("coils", coils_object(network, rated ? &*rated : nullptr));
  o.set("warnings", warnings);
  return o;
}

design_result exported_network(const design_result& d, const page_parts& p) {
  return p.build && as_built_refusal(d, p.choice).empty() ? as_built(d, p.choice).result : d;
}

}  // namespace pinet::web

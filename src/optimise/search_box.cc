#include "optimise/search_box.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "pinet/limits.h"

namespace pinet {

namespace {

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

[[noreturn]] void refuse(const std::string& message) {
  throw std::invalid_argument(message);
}

q_range narrowed(const std::optional<q_range>& given, const q_range& box, std::string_view name) {
  if (box.low > box.high) {
    refuse(std::string(name).append(": no value is accepted with these inputs"));
  }
  if (!given) return box;
  const q_range r = *given;
  std::string what = std::string(name).append(" from ").append(number(r.low));
  what.append(" to ").append(number(r.high));
  if (!(std::isfinite(r.low) && std::isfinite(r.high))) refuse(what.append(": not a number"));
  if (r.low > r.high) refuse(what.append(": the lower end lies above the upper"));
  if (r.low < box.low || r.high > box.high) {
    refuse(what.append(": must lie within ")
               .append(number(box.low))
               .append(" to ")
               .append(number(box.high)));
  }
  return r;
}

void require_positive(const std::optional<double>& limit, std::string_view name) {
  if (limit && !(std::isfinite(*limit) && *limit > 0)) {
    refuse(std::string(name).append(" = ").append(number(*limit)).append(": must be above 0"));
  }
}

void require_finite(const std::optional<double>& limit, std::string_view name) {
  if (limit && !std::isfinite(*limit)) {
    refuse(std::string(name).append(" = ").append(number(*limit)).append(": not a number"));
  }
}

void require_level(const std::optional<double>& dBc, std::string_view name) {
  if (dBc && !(std::isfinite(*dBc) && *dBc <= 0)) {
    refuse(std::string(name)
               .append(" = ")
               .append(number(*dBc))
               .append(" dBc: must be 0 or below (a level relative to the fundamental)"));
  }
}

// Every input on every band, at the box's two far corners: a rule broken
// there is broken by the whole box, since only F varies between them.
void check_bands(const optimise_problem& problem, const search_box& box) {
  for (double F : box.bands) {
    for (const auto& [a, b] : {std::pair{box.Qn1.low, box.Qn2.low}, {box.Qn1.high, box.Qn2.high}}) {
      design_inputs in = problem.inputs;
      in.F = F;
      in.Qn1 = a;
      in.Qn2 = b;
      const std::vector<limit_breach> breaches = check_inputs(in);
      if (!breaches.empty()) refuse(breaches.front().message());
    }
  }
}

}  // namespace

search_box search_box_of(const optimise_problem& problem) {
  search_box box;
  box.bands = problem.bands.empty() ? std::vector<double>{problem.inputs.F} : problem.bands;
  if (box.bands.size() > kMaxBands) {
    refuse(std::to_string(box.bands.size())
               .append(" bands: at most ")
               .append(std::to_string(kMaxBands))
               .append(" may be optimised at once"));
  }
  // The inputs other than the Qs first, so that their message comes before
  // any about the box they decide.
  design_inputs probe = problem.inputs;
  probe.F = box.bands.front();
  probe.Qn1 = 12;
  probe.Qn2 = 1;
  for (const limit_breach& b : check_inputs(probe)) {
    if (b.rule.subject != quantity::Qn1 && b.rule.subject != quantity::Qn2) refuse(b.message());
  }
  box.Qn1 = narrowed(problem.Qn1, qn1_box(problem.inputs), "Qn1");
  box.Qn2 = narrowed(problem.Qn2, qn2_box(problem.inputs), "Qn2");
  check_bands(problem, box);

  const optimise_limits& l = problem.limits;
  require_finite(l.min_KF2_dB, "the least KF at 2F, dB");
  require_finite(l.min_KF3_dB, "the least KF at 3F, dB");
  require_positive(l.min_band_U, "the least band, Hz");
  require_positive(l.max_S11, "the greatest S11");
  require_positive(l.min_C1, "the least C1, F");
  require_positive(l.max_C2, "the greatest C2, F");
  require_positive(l.max_peak_V, "the greatest peak voltage, V");
  require_positive(l.min_efficiency, "the least efficiency, %");
  require_level(problem.pa_H2_dBc, "the amplifier's 2nd harmonic");
  require_level(problem.pa_H3_dBc, "the amplifier's 3rd harmonic");
  return box;
}

}  // namespace pinet

#include "parts_objects.h"

#include <stdexcept>

#include "figure_dict.h"
#include "pinet/choice_codes.h"
#include "pinet/parts_figures.h"

namespace pinet::python {

namespace py = pybind11;

as_built_network as_built_of(const design_with_extras& design, const std::string& series,
                             const std::string& pick, std::optional<double> C1,
                             std::optional<double> C2, std::optional<double> L1,
                             std::optional<double> L2) {
  parts_choice choice;
  if (!series.empty()) {
    choice.series = series_named(series);
    if (!choice.series)
      throw std::invalid_argument("series must be one of E6, E12, E24, E48, E96, E192");
  }
  const std::optional<part_pick> picked = value_of_code<part_pick>(pick);
  if (!picked) throw std::invalid_argument("pick must be nearest or pair");
  choice.pick = *picked;
  choice.C1 = C1;
  choice.C2 = C2;
  choice.L1 = L1;
  choice.L2 = L2;
  return as_built(design.result, choice);
}

design_with_extras as_built_design(const as_built_network& n) {
  return {n.result, n.extras};
}

py::object retune_dict(const as_built_network& n,
                       const std::optional<std::tuple<double, double>>& band) {
  std::optional<frequency_band> b;
  if (band) {
    const auto [low, high] = *band;
    if (!(low > 0 && high > low))
      throw std::invalid_argument("band must be (low, high) Hz, 0 < low < high");
    b = frequency_band{low, high};
  }
  retune_failure failure = retune_failure::none;
  const std::optional<retuned_network> t = retune(n, b, &failure);
  if (!t) return py::none();
  py::object trim = py::none();
  if (t->trim) {
    trim = py::make_tuple(py::make_tuple(t->trim->C1.min, t->trim->C1.max),
                          py::make_tuple(t->trim->C2.min, t->trim->C2.max));
  }
  py::object other = py::none();
  if (t->other) {
    const matched_network& o = *t->other;
    other = py::dict(py::arg("C1") = o.C1, py::arg("C2") = o.C2, py::arg("KF_U") = o.KF_U,
                     py::arg("KF_I") = o.KF_I, py::arg("KF3_U") = o.KF3_U,
                     py::arg("KF3_I") = o.KF3_I, py::arg("efficiency") = o.efficiency);
  }
  return py::dict(py::arg("C1") = t->C1, py::arg("C2") = t->C2,
                  py::arg("C1_as_built") = t->C1_as_built, py::arg("C2_as_built") = t->C2_as_built,
                  py::arg("S11") = t->S11, py::arg("efficiency") = t->efficiency,
                  py::arg("KF_U") = t->KF_U, py::arg("KF_I") = t->KF_I,
                  py::arg("KF3_U") = t->KF3_U, py::arg("KF3_I") = t->KF3_I,
                  py::arg("Qn1") = t->Qn1, py::arg("Qn2") = t->Qn2, py::arg("other") = other,
                  py::arg("trim") = trim,
                  py::arg("trim_failure") = std::string(retune_failure_code(t->trim_failure)),
                  py::arg("figures") = keyed_dict(retune_values(*t)));
}

namespace {

py::tuple worst(const worst_case& w) {
  return py::make_tuple(w.value, w.phase_deg);
}

py::dict source_dict(const source_ratings& s) {
  py::dict d;
  const char* names[4] = {"C1", "L1", "C2", "L2"};
  for (int e = 0; e < 4; ++e) {
    const element_rating& r = s.elements[e];
    d[names[e]] = py::dict(
        py::arg("peak_V") = worst(r.peak_V), py::arg("current_A") = worst(r.current_A),
        py::arg("reactive_VAr") = worst(r.reactive_VAr), py::arg("loss_W") = worst(r.loss_W));
  }
  d["loss_W"] = worst(s.loss_W);
  d["efficiency_pct"] = worst(s.efficiency_pct);
  return d;
}

}  // namespace

py::dict ratings_dict(const design_result& network, double swr) {
  if (!(swr > 1 && swr <= 10)) throw std::invalid_argument("swr must lie above 1 and at most 10");
  const mismatch_ratings m = ratings(network, swr);
  return py::dict(py::arg("load_SWR") = m.load_SWR,
                  py::arg("source_Rin") = source_dict(m.source_Rin),
                  py::arg("source_10Rin") = source_dict(m.source_10Rin),
                  py::arg("figures") = keyed_dict(ratings_values(m)));
}

}  // namespace pinet::python

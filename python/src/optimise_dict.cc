#include "optimise_dict.h"

#include <pybind11/stl.h>

#include <cmath>
#include <stdexcept>

#include "figure_dict.h"
#include "pinet/choice_codes.h"
#include "pinet/optimise.h"
#include "pinet/optimum_figures.h"

namespace pinet::python {

namespace py = pybind11;

namespace {

template <typename T>
py::dict block_dict(std::span<const block_figure<T>> table, const T& value) {
  py::dict d;
  for (const keyed_value& figure : block_values(table, value)) {
    d[py::str(std::string(figure.key))] = figure_object(figure.value);
  }
  return d;
}

// The block in pinet-design's order: the limits before the count and the
// time.
py::dict block_of(const optimum& o) {
  py::dict block;
  for (const keyed_value& figure : block_values(optimum_figures(), o)) {
    if (figure.key == "evaluations") {
      py::list limits;
      for (const constraint_report& c : o.constraints) {
        limits.append(block_dict(constraint_figures(), c));
      }
      block["constraints"] = limits;
    }
    block[py::str(std::string(figure.key))] = figure_object(figure.value);
  }
  return block;
}

optimise_objective objective_named(const std::string& name) {
  if (const std::optional<optimise_objective> o = value_of_code<optimise_objective>(name)) {
    return *o;
  }
  throw std::invalid_argument("objective \"" + name + "\": must be loss, kf2, band or peak-v");
}

harmonic_drive drive_named(const std::string& name) {
  if (const std::optional<harmonic_drive> d = value_of_code<harmonic_drive>(name)) return *d;
  throw std::invalid_argument("drive \"" + name + "\": must be Rin, 10Rin or both");
}

spurious_rule rule_named(const std::string& name) {
  if (const std::optional<spurious_rule> r = value_of_code<spurious_rule>(name)) return *r;
  throw std::invalid_argument("spurious \"" + name + "\": must be us or itu");
}

std::optional<q_range> range_of(const std::optional<q_pair>& q) {
  if (!q) return std::nullopt;
  return q_range{q->first, q->second};
}

}  // namespace

py::dict optimise_dict(const std::vector<double>& bands, double Rin, double Rload, double Q01,
                       double Q02, double Pin, std::optional<q_pair> Qn1, std::optional<q_pair> Qn2,
                       const std::string& objective, std::optional<double> min_kf2,
                       std::optional<double> min_kf3, std::optional<double> min_band,
                       std::optional<double> max_s11, std::optional<double> min_C1,
                       std::optional<double> max_C2, std::optional<double> max_peak_V,
                       std::optional<double> min_efficiency, std::optional<std::string> spurious,
                       std::optional<std::string> drive, std::optional<double> pa_h2,
                       std::optional<double> pa_h3, unsigned threads) {
  if (bands.empty()) throw std::invalid_argument("F: at least one band");
  optimise_problem p;
  p.inputs = {.F = bands.front(), .Rin = Rin, .Rload = Rload, .Q01 = Q01, .Q02 = Q02, .Pin = Pin};
  p.bands = bands;
  p.Qn1 = range_of(Qn1);
  p.Qn2 = range_of(Qn2);
  p.objective = objective_named(objective);
  p.limits = {min_kf2, min_kf3, min_band, max_s11, min_C1, max_C2, max_peak_V, min_efficiency};
  if (spurious) p.spurious = rule_named(*spurious);
  // As pinet-design: the worse drive where a rule is to be met.
  p.drive = drive ? drive_named(*drive) : p.spurious ? harmonic_drive::both : harmonic_drive::rin;
  p.pa_H2_dBc = pa_h2;
  p.pa_H3_dBc = pa_h3;
  p.threads = threads;
  optimum o;
  {
    py::gil_scoped_release release;
    o = optimise(p);
  }

  py::list constraints;
  for (const constraint_report& c : o.constraints) {
    constraints.append(py::dict(py::arg("name") = std::string(constraint_code(c.kind)),
                                py::arg("limit") = c.limit, py::arg("value") = c.value,
                                py::arg("slack") = c.slack, py::arg("binding") = c.binding,
                                py::arg("F") = c.F));
  }
  py::list notes;
  for (const optimum_note n : o.notes) notes.append(std::string(note_code(n)));
  py::list designs;
  for (const design_with_extras& d : o.designs) designs.append(py::cast(d));
  return py::dict(py::arg("feasible") = o.feasible, py::arg("Qn1") = o.Qn1, py::arg("Qn2") = o.Qn2,
                  py::arg("objective") = std::string(objective_code(o.objective)),
                  py::arg("drive") = std::string(drive_code(o.drive)), py::arg("value") = o.value,
                  py::arg("constraints") = constraints, py::arg("notes") = notes,
                  py::arg("evaluations") = o.evaluations, py::arg("seconds") = o.seconds,
                  py::arg("designs") = designs, py::arg("block") = block_of(o));
}

}  // namespace pinet::python

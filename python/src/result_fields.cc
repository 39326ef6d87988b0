#include "result_fields.h"

#include <pybind11/complex.h>

#include <complex>

namespace pinet::python {

namespace py = pybind11;

namespace {

py::object complex_of(cplx z) {
  return py::cast(std::complex<double>(z.re, z.im));
}

py::dict inputs_fields(const design_inputs& in) {
  return py::dict(py::arg("F") = in.F, py::arg("Rin") = in.Rin, py::arg("Rload") = in.Rload,
                  py::arg("Qn1") = in.Qn1, py::arg("Qn2") = in.Qn2, py::arg("Q01") = in.Q01,
                  py::arg("Q02") = in.Q02, py::arg("Pin") = in.Pin);
}

py::dict element_fields(const pi_l_elements& e) {
  return py::dict(py::arg("C1") = e.C1, py::arg("L1") = e.L1, py::arg("C2") = e.C2,
                  py::arg("L2") = e.L2);
}

py::dict synthesis_fields(const synthesis_figures& s) {
  return py::dict(py::arg("Qn1") = s.Qn1, py::arg("Qn1_raised") = s.Qn1_raised,
                  py::arg("Qn2max") = s.Qn2max, py::arg("Rmid") = s.Rmid, py::arg("k") = s.k,
                  py::arg("Qcrit") = static_cast<double>(s.Qcrit), py::arg("XC1") = s.XC1,
                  py::arg("XL1") = s.XL1, py::arg("XC2") = s.XC2, py::arg("XL2") = s.XL2,
                  py::arg("XC2L") = s.XC2L);
}

py::dict match_fields(const match_figures& m) {
  return py::dict(py::arg("Zin") = complex_of(m.Zin), py::arg("S11") = m.S11,
                  py::arg("S22") = m.S22, py::arg("V_in") = complex_of(m.V_in),
                  py::arg("E") = complex_of(m.E), py::arg("V_load") = complex_of(m.V_load));
}

py::dict stress_fields(const element_stresses& stresses) {
  const auto one = [&](element_index i) {
    const element_stress& s = stresses[i];
    return py::dict(py::arg("current") = s.current, py::arg("reactive") = s.reactive,
                    py::arg("loss") = s.loss);
  };
  using enum element_index;
  return py::dict(py::arg("C1") = one(C1), py::arg("L1") = one(L1), py::arg("C2") = one(C2),
                  py::arg("L2") = one(L2));
}

py::object band_fields(const std::optional<band_edges>& band) {
  if (!band) return py::none();
  return py::dict(py::arg("low") = band->low, py::arg("high") = band->high);
}

py::dict extras_fields(const design_extras& x) {
  const per_element<double>& peak = x.peak_voltage;
  using enum element_index;
  py::list warnings;
  for (const warning w : x.warnings) warnings.append(py::str(std::string(warning_code(w))));
  return py::dict(
      py::arg("peak_voltage") = py::dict(py::arg("C1") = peak[C1], py::arg("L1") = peak[L1],
                                         py::arg("C2") = peak[C2], py::arg("L2") = peak[L2]),
      py::arg("SWR") = x.SWR, py::arg("return_loss_dB") = x.return_loss_dB,
      py::arg("KF3_U") = x.KF3_U, py::arg("KF3_I") = x.KF3_I,
      py::arg("exact_U") = band_fields(x.exact_U), py::arg("exact_I") = band_fields(x.exact_I),
      py::arg("exact_S11") = band_fields(x.exact_S11), py::arg("warnings") = warnings);
}

}  // namespace

py::dict result_fields(const design_with_extras& design) {
  const design_result& d = design.result;
  py::dict fields;
  fields["inputs"] = inputs_fields(d.inputs);
  fields["synthesis"] = synthesis_fields(d.synthesis);
  fields["elements"] = element_fields(d.elements);
  fields["match"] = match_fields(d.match);
  fields["harmonics"] =
      py::dict(py::arg("KF_U") = d.harmonics.KF_U, py::arg("KF_I") = d.harmonics.KF_I);
  fields["stresses"] = stress_fields(d.stresses);
  fields["bands"] =
      py::dict(py::arg("U") = d.bands.U, py::arg("I") = d.bands.I, py::arg("S11") = d.bands.S11);
  fields["power"] = py::dict(py::arg("loss") = d.power.loss, py::arg("Pout") = d.power.Pout,
                             py::arg("efficiency") = d.power.efficiency);
  fields["extras"] = extras_fields(design.extras);
  return fields;
}

const design_inputs& inputs_of(const design_with_extras& design) {
  return design.result.inputs;
}

double load_voltage(const design_with_extras& design) {
  return abs(design.result.match.V_load);
}

}  // namespace pinet::python

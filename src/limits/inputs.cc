#include "pinet/inputs.h"

#include <cmath>
#include <utility>

#include "limits/input_fields.h"

namespace pinet {

namespace {

using q = quantity;
using inputs = design_inputs;

// clang-format off
constexpr input_descriptor kInputs[] = {
    {q::F, "F", "freq", "inputs.F_MHz", "Hz", {"МГц", "MHz"}, 1000000, 0.000001,
     {"рабочая частота, МГц", "operating frequency, MHz"}, &inputs::F},
    {q::Rin, "Rin", "rin", "inputs.Rin_ohm", "ohm", {"Ом", "ohm"}, 1, 1,
     {"входное сопротивление, Ом", "input resistance, ohm"}, &inputs::Rin},
    {q::Rload, "Rload", "rload", "inputs.Rload_ohm", "ohm", {"Ом", "ohm"}, 1, 1,
     {"сопротивление нагрузки, Ом", "load resistance, ohm"}, &inputs::Rload},
    {q::Qn1, "Qn1", "qn1", "inputs.Qn1", "", {"", ""}, 1, 1,
     {"нагруженная добротность П-контура", "loaded Q of the Pi section"}, &inputs::Qn1},
    {q::Qn2, "Qn2", "qn2", "inputs.Qn2", "", {"", ""}, 1, 1,
     {"нагруженная добротность L-контура", "loaded Q of the L section"}, &inputs::Qn2},
    {q::Q01, "Q01", "q01", "inputs.Q01", "", {"", ""}, 1, 1,
     {"холостая добротность катушки L1", "unloaded Q of coil L1"}, &inputs::Q01},
    {q::Q02, "Q02", "q02", "inputs.Q02", "", {"", ""}, 1, 1,
     {"холостая добротность катушки L2", "unloaded Q of coil L2"}, &inputs::Q02},
    {q::Pin, "Pin", "pin", "inputs.Pin_W", "W", {"Вт", "W"}, 1, 1,
     {"входная мощность, Вт", "input power, W"}, &inputs::Pin},
    {q::Qn2max, "Qn2max", "", "", "", {"", ""}, 1, 1,
     {"Qn2max = sqrt(Rin/Rload - 1) - 0.01", "Qn2max = sqrt(Rin/Rload - 1) - 0.01"}, nullptr},
};
// clang-format on

}  // namespace

std::span<const input_descriptor> input_descriptors() {
  return kInputs;
}

const input_descriptor& describe(quantity which) {
  return kInputs[static_cast<std::size_t>(which)];  // in the order of the enum
}

std::string_view quantity_name(quantity which) {
  return describe(which).name;
}

double qn2_max(double Rin, double Rload) {
  return std::sqrt(Rin / Rload - 1) - 0.01;
}

const double* field_of(const design_inputs& in, quantity which) {
  const auto field = describe(which).field;
  return field ? &(in.*field) : nullptr;
}

double* field_of(design_inputs& in, quantity which) {
  return const_cast<double*>(field_of(std::as_const(in), which));
}

double value_of(const design_inputs& in, quantity which) {
  if (which == quantity::Qn2max) return qn2_max(in.Rin, in.Rload);
  return *field_of(in, which);
}

}  // namespace pinet

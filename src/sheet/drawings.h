// The build sheet's drawings as inline SVG: the schematic with its values
// and each coil's winding to scale.
#pragma once

#include <string>

#include "pinet/build_sheet.h"
#include "pinet/coils.h"

namespace pinet::sheet {

// What the schematic writes beside each part: a value on the first line and
// an optional second one (the parts of a capacitor made up of two). Escaped
// text.
struct part_label {
  std::string value;
  std::string detail;
};

struct schematic_labels {
  part_label C1, L1, C2, L2;
  std::string Rin;    // "2000 Ω"
  std::string Rload;  // "50 Ω"
};

// The Pi-L network from the source behind Rin to the load, about 186 mm wide.
std::string schematic_svg(const schematic_labels& labels, sheet_language lang);

// The scale a drawing is made at: 1:1 where it fits the box, else the first
// of 1:2, 1:5, 1:10, ... that does. Sizes in mm.
double drawing_scale(double width, double height, double box_width, double box_height);

// A winding drawn to scale in print millimetres: an air coil from the side
// (the former, each turn of wire at its pitch and thickness), a toroid from
// above (the core's ring, the turns across it), with its main sizes and the
// scale written on it.
std::string winding_svg(const coil_winding& w, sheet_language lang);

}  // namespace pinet::sheet

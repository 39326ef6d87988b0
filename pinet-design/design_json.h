// One design as a JSON object: the keys of docs/pinet-design.schema.json.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "pinet/figures.h"
#include "pinet/request.h"

namespace pinet::designer {

// Display units converted exactly as the results screen converts them, so
// that every figure rounds to the screen's; numbers dump to the shortest
// text that reads back to the same double. Depends on the record alone.
nlohmann::ordered_json design_json(const design_record& record);

// Figures nested into root by their dotted keys, under `prefix` (a block's
// name, or empty); a value of nothing is null.
void put_figures(nlohmann::ordered_json& root, std::string_view prefix,
                 const std::vector<keyed_value>& figures);

}  // namespace pinet::designer

// One design as a JSON object: the keys of docs/pinet-design.schema.json.
#pragma once

#include <nlohmann/json.hpp>

#include "design_record.h"

namespace pinet::designer {

// Display units converted exactly as the results screen converts them, so
// that every figure rounds to the screen's; numbers dump to the shortest
// text that reads back to the same double. Depends on the record alone.
nlohmann::ordered_json design_json(const design_record& record);

}  // namespace pinet::designer

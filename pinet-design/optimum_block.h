// The `optimum` block of the outputs: its columns, labels, JSON and the
// sentence of the table format, from the library's figure tables.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language.h"
#include "pinet/inputs.h"
#include "pinet/optimise.h"
#include "pinet/request.h"

namespace pinet::designer {

// The CSV columns of the block: "optimum.feasible", ..., with the limits in
// one column, "optimum.constraints" (each limit a JSON object, joined by
// ';').
std::vector<std::string> optimum_columns();

// The label of one of those columns; none for another.
std::optional<label_pair> optimum_label(std::string_view column);

// The block, as "optimum", added to a design's JSON where the record has it.
void add_optimum(nlohmann::ordered_json& design, const design_record& record);

// The optimum in a sentence: "Qn1 8.93, Qn2 4.78: loss 6.85 W; KF-U 2F 40 dB
// (limit 40, binding)." and the notes, each on its line.
std::string optimum_sentence(const optimum& o, language lang);

// A line for standard error per limit that the optimum breaks.
std::vector<std::string> shortfall_lines(const optimum& o, language lang);

}  // namespace pinet::designer

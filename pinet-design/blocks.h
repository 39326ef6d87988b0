// The opt-in blocks of the outputs (as built, retune, ratings, coils,
// optimum): their columns, labels, JSON and tables, in one place, so that
// every format writes the blocks of a record alike.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language.h"
#include "pinet/figures.h"
#include "pinet/request.h"

namespace pinet::designer {

// The CSV columns (and chart rows) of the blocks asked for, after the
// design's: the block's name, a dot and the key within it.
std::vector<std::string> block_columns(const block_requests& request);

// The label of a block's column; empty for a column of no block.
std::string block_label(std::string_view column, language lang);

// The record's blocks added to its design_json.
void add_blocks(nlohmann::ordered_json& design, const design_record& record);

// The blocks' own tables (a parts list, a winding table, ...) under a single
// design in the table format; empty without blocks.
std::string block_tables(const design_record& record, language lang);

}  // namespace pinet::designer

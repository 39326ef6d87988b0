// Designs as text for people: one design as a list like the results
// screen, several as a chart with one column per design.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "language.h"

namespace pinet::designer {

// Designs side by side in one block of a chart.
inline constexpr std::size_t kChartBlock = 6;

// One design from its design_json: the inputs, then every figure with its
// label, numbers to six significant digits, then the warnings in sentences.
std::string table_single(const nlohmann::ordered_json& design, language lang);

// One design's column of a chart: a cell per column of csv_columns(), numbers
// to six significant digits, "-" for a band without edges.
// The blocks' columns (block_columns) follow the design's.
std::vector<std::string> chart_column(const nlohmann::ordered_json& design, language lang,
                                      const std::vector<std::string>& block_columns = {});

// Columns side by side under their designs' numbers, labels on the left; a
// blank line after.
std::string chart_block(const std::vector<std::size_t>& numbers,
                        const std::vector<std::vector<std::string>>& columns, language lang,
                        const std::vector<std::string>& block_columns = {});

}  // namespace pinet::designer

#include "blocks.h"

#include "optimum_block.h"

namespace pinet::designer {

std::vector<std::string> block_columns(const block_request& request) {
  std::vector<std::string> columns;
  if (request.optimum) columns = optimum_columns(false);
  return columns;
}

std::optional<label_pair> block_label(std::string_view column) {
  if (std::optional<label_pair> label = optimum_label(column)) return label;
  return std::nullopt;
}

void add_blocks(nlohmann::ordered_json& design, const design_record& record) {
  add_optimum(design, record);
}

std::string block_tables(const design_record& record, language lang) {
  std::string text;
  if (record.optimum) text.append("\n").append(optimum_sentence(*record.optimum, lang));
  return text;
}

}  // namespace pinet::designer

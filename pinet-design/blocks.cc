#include "blocks.h"

namespace pinet::designer {

std::vector<std::string> block_columns(const block_request&) {
  std::vector<std::string> columns;
  return columns;
}

std::optional<label_pair> block_label(std::string_view) {
  return std::nullopt;
}

void add_blocks(nlohmann::ordered_json&, const design_record&) {}

std::string block_tables(const design_record&, language) {
  return {};
}

}  // namespace pinet::designer

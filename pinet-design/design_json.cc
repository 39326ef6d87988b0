#include "design_json.h"

#include <string>
#include <utility>

#include "pinet/figures.h"

namespace pinet::designer {

namespace {

using json = nlohmann::ordered_json;

json value_json(const figure_value& value) {
  struct to_json {
    json operator()(std::monostate) const { return nullptr; }
    json operator()(double number) const { return number; }
    json operator()(bool flag) const { return flag; }
    json operator()(std::string_view text) const { return std::string(text); }
    json operator()(const std::vector<std::string_view>& texts) const {
      json items = json::array();
      for (const std::string_view text : texts) items.push_back(std::string(text));
      return items;
    }
  };
  return std::visit(to_json{}, value);
}

// The object at a dotted path, made on the way where missing.
json& object_at(json& root, std::string_view path) {
  json* node = &root;
  while (!path.empty()) {
    const std::size_t dot = path.find('.');
    json& next = (*node)[std::string(path.substr(0, dot))];
    if (next.is_null()) next = json::object();
    node = &next;
    path.remove_prefix(dot == std::string_view::npos ? path.size() : dot + 1);
  }
  return *node;
}

// The part of a dotted key before its last dot ("" for none), and the rest.
std::pair<std::string_view, std::string_view> split_last(std::string_view key) {
  const std::size_t dot = key.rfind('.');
  if (dot == std::string_view::npos) return {"", key};
  return {key.substr(0, dot), key.substr(dot + 1)};
}

// Puts the value at its dotted key. A figure of an object that is absent as
// a whole (an exact band that does not exist) makes that object null.
void place(json& root, const figure_entry& entry, const figure_value& value) {
  const auto [object, name] = split_last(entry.key);
  if (entry.part_of_optional_object && std::holds_alternative<std::monostate>(value)) {
    const auto [outer, object_name] = split_last(object);
    object_at(root, outer)[std::string(object_name)] = nullptr;
    return;
  }
  object_at(root, object)[std::string(name)] = value_json(value);
}

}  // namespace

json design_json(const design_record& record) {
  json j = json::object();
  for (const figure_entry& entry : design_figures())
    place(j, entry, entry.read(record.result, record.extras));
  return j;
}

}  // namespace pinet::designer

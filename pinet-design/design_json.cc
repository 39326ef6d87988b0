#include "design_json.h"

#include <string>

#include "blocks.h"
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
    json operator()(const std::vector<double>& numbers) const { return numbers; }
    json operator()(std::int64_t whole) const { return whole; }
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

}  // namespace

void put_figures(json& root, std::string_view prefix, const std::vector<keyed_value>& figures) {
  json& base = prefix.empty() ? root : object_at(root, prefix);
  // The figures of one object come together: its path is walked once for
  // them all. Adding to the object leaves the object itself in place.
  std::string_view path;
  json* object = &base;
  for (const keyed_value& figure : figures) {
    const std::size_t dot = figure.key.rfind('.');
    const std::string_view figure_path =
        dot == std::string_view::npos ? std::string_view() : figure.key.substr(0, dot);
    if (figure_path != path) {
      path = figure_path;
      object = &object_at(base, path);
    }
    (*object)[std::string(figure.key.substr(dot + 1))] = value_json(figure.value);  // npos + 1 is 0
  }
}

json design_json(const design_record& record) {
  json j = json::object();
  put_figures(j, "", figure_values(record.result, record.extras));
  add_blocks(j, record);
  return j;
}

}  // namespace pinet::designer

#include "figure_dict.h"

#include <cmath>
#include <string>

#include "pinet/figures.h"

namespace pinet::python {

namespace py = pybind11;

namespace {

// The dict at a dotted path, made on the way where missing.
py::dict dict_at(py::dict root, std::string_view path) {
  py::dict node = root;
  while (!path.empty()) {
    const std::size_t dot = path.find('.');
    const py::str part(std::string(path.substr(0, dot)));
    if (!node.contains(part)) node[part] = py::dict();
    node = node[part].cast<py::dict>();
    path.remove_prefix(dot == std::string_view::npos ? path.size() : dot + 1);
  }
  return node;
}

}  // namespace

py::object figure_object(const figure_value& value) {
  struct to_object {
    py::object operator()(std::monostate) const { return py::none(); }
    py::object operator()(double number) const {
      if (!std::isfinite(number)) return py::none();
      return py::float_(number);
    }
    py::object operator()(bool flag) const { return py::bool_(flag); }
    py::object operator()(std::string_view text) const { return py::str(std::string(text)); }
    py::object operator()(const std::vector<std::string_view>& texts) const {
      py::list items;
      for (const std::string_view text : texts) items.append(py::str(std::string(text)));
      return items;
    }
    py::object operator()(const std::vector<double>& numbers) const {
      py::list items;
      for (const double number : numbers) items.append((*this)(number));
      return items;
    }
    py::object operator()(std::int64_t whole) const { return py::int_(whole); }
  };
  return std::visit(to_object{}, value);
}

py::dict figure_dict(const design_with_extras& design) {
  return keyed_dict(figure_values(design.result, design.extras));
}

py::dict keyed_dict(const std::vector<keyed_value>& values) {
  py::dict root;
  for (const keyed_value& figure : values) {
    const std::size_t dot = figure.key.rfind('.');
    const std::string_view parent =
        dot == std::string_view::npos ? std::string_view() : figure.key.substr(0, dot);
    py::dict object = dict_at(root, parent);
    object[py::str(std::string(figure.key.substr(dot + 1)))] = figure_object(figure.value);
  }
  return root;
}

py::dict coils_dict(const coils_block& block) {
  py::dict root;
  for (const keyed_value& figure : block_values(coil_figures(), block)) {
    const std::size_t dot = figure.key.rfind('.');
    py::dict object = dict_at(root, figure.key.substr(0, dot));
    object[py::str(std::string(figure.key.substr(dot + 1)))] = figure_object(figure.value);
  }
  return root;
}

}  // namespace pinet::python

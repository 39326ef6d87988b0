#include "design_map.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "pinet/design.h"
#include "pinet/figures.h"
#include "pinet/ordered_pool.h"

namespace pinet::python {

namespace py = pybind11;

namespace {

// Designs between two looks for a signal: some tens of milliseconds.
constexpr std::size_t kSignalChunk = 1024;

enum class column_kind { number, flag, texts };

// A figure's kind, from what its reader gives for an empty design (an exact
// band that reads nothing there is a number when it exists).
column_kind kind_of(const figure_entry& entry) {
  static const design_with_extras empty{};
  const figure_value value = entry.read(empty.result, empty.extras);
  if (std::holds_alternative<bool>(value)) return column_kind::flag;
  if (std::holds_alternative<double>(value) || std::holds_alternative<std::int64_t>(value) ||
      std::holds_alternative<std::monostate>(value))
    return column_kind::number;
  return column_kind::texts;
}

// The output of one figure, written by any thread at its own index.
struct column {
  const figure_entry* entry;
  column_kind kind;
  double* numbers = nullptr;
  bool* flags = nullptr;
  std::vector<std::vector<std::string_view>> texts;
};

double number_of(const figure_value& value) {
  if (const std::int64_t* whole = std::get_if<std::int64_t>(&value))
    return static_cast<double>(*whole);
  const double* number = std::get_if<double>(&value);
  if (number == nullptr || !std::isfinite(*number)) return std::numeric_limits<double>::quiet_NaN();
  return *number;
}

void write_design(std::vector<column>& columns, std::size_t k, const design_with_extras* design) {
  for (column& c : columns) {
    if (design == nullptr) {
      if (c.kind == column_kind::number) c.numbers[k] = std::numeric_limits<double>::quiet_NaN();
      if (c.kind == column_kind::flag) c.flags[k] = false;
      continue;
    }
    const figure_value value = c.entry->read(design->result, design->extras);
    switch (c.kind) {
      case column_kind::number:
        c.numbers[k] = number_of(value);
        break;
      case column_kind::flag:
        c.flags[k] = std::get<bool>(value);
        break;
      case column_kind::texts:
        if (const auto* texts = std::get_if<std::vector<std::string_view>>(&value)) {
          c.texts[k] = *texts;
        } else if (const auto* text = std::get_if<std::string_view>(&value)) {
          c.texts[k] = {*text};
        }
        break;
    }
  }
}

// An object array of lists of str. Its slots hold owned references (or
// null, read as None), which are replaced one by one.
py::array texts_array(const std::vector<std::vector<std::string_view>>& texts) {
  const std::vector<py::ssize_t> shape{static_cast<py::ssize_t>(texts.size())};
  py::array out(py::dtype("O"), shape);
  auto** slots = static_cast<PyObject**>(out.mutable_data());
  for (std::size_t k = 0; k < texts.size(); ++k) {
    py::list items;
    for (const std::string_view text : texts[k]) items.append(py::str(std::string(text)));
    PyObject* old = slots[k];
    slots[k] = items.release().ptr();
    Py_XDECREF(old);
  }
  return out;
}

}  // namespace

py::dict design_map(const input_columns& inputs, unsigned threads) {
  if (threads < 1 || threads > kMaxThreads) {
    throw std::invalid_argument("design_map: threads must be from 1 to " +
                                std::to_string(kMaxThreads));
  }
  const py::ssize_t count = inputs[0].size();
  std::array<const double*, 8> in{};
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (inputs[i].ndim() != 1 || inputs[i].size() != count)
      throw std::invalid_argument("design_map: the inputs must be one-dimensional, of one length");
    in[i] = inputs[i].data();
  }

  py::dict out;
  std::vector<column> columns;
  for (const figure_entry& entry : design_figures()) {
    column c{&entry, kind_of(entry), nullptr, nullptr, {}};
    const py::str key(std::string(entry.key));
    if (c.kind == column_kind::number) {
      py::array_t<double> numbers(count);
      c.numbers = numbers.mutable_data();
      out[key] = numbers;
    } else if (c.kind == column_kind::flag) {
      py::array_t<bool> flags(count);
      c.flags = flags.mutable_data();
      out[key] = flags;
    } else {
      c.texts.resize(static_cast<std::size_t>(count));
      out[key] = py::none();  // filled once the pool is done, in the table's order
    }
    columns.push_back(std::move(c));
  }
  py::array_t<bool> valid(count);
  bool* valid_flags = valid.mutable_data();

  {
    // The columns are written by index, each by one thread, so the pool
    // hands nothing on in order: the calling thread only looks for signals.
    py::gil_scoped_release release;
    run_ordered(
        static_cast<std::size_t>(count), threads,
        [&](std::size_t k) {
          const design_inputs one{in[0][k], in[1][k], in[2][k], in[3][k],
                                  in[4][k], in[5][k], in[6][k], in[7][k]};
          try {
            const design_with_extras design = design_and_extras(one);
            write_design(columns, k, &design);
            valid_flags[k] = true;
          } catch (const std::invalid_argument&) {
            write_design(columns, k, nullptr);
            valid_flags[k] = false;
          }
        },
        [](std::size_t k) {
          // A million designs take a minute: Ctrl-C is acted on between
          // chunks of them, not only at the end.
          if ((k + 1) % kSignalChunk != 0) return;
          py::gil_scoped_acquire hold;
          if (PyErr_CheckSignals() != 0) throw py::error_already_set();
        });
  }

  for (const column& c : columns) {
    if (c.kind == column_kind::texts)
      out[py::str(std::string(c.entry->key))] = texts_array(c.texts);
  }
  out["valid"] = valid;
  return out;
}

}  // namespace pinet::python

#include "amplifier_table.h"

#include <cmath>
#include <cstdio>
#include <variant>

#include "pinet/amplifier_figures.h"
#include "text_width.h"

namespace pinet::designer {

namespace {

constexpr label_pair kTitle{"Усилитель", "Amplifier"};
constexpr label_pair kYes{"да", "yes"};
constexpr label_pair kNo{"нет", "no"};

std::string_view in(label_pair label, language lang) {
  return label.in(lang == language::ru);
}

std::string number_text(double value, int precision) {
  if (!std::isfinite(value)) return "-";
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", precision, value);
  return text;
}

// A row's value: numbers to their precision, a range as MIN:MAX, a yes or
// no in words, texts as they are.
std::string cell_text(const figure_value& value, int precision, language lang) {
  if (const double* number = std::get_if<double>(&value)) return number_text(*number, precision);
  if (const bool* yes = std::get_if<bool>(&value)) return std::string(in(*yes ? kYes : kNo, lang));
  if (const auto* word = std::get_if<std::string_view>(&value)) return std::string(*word);
  if (const auto* numbers = std::get_if<std::vector<double>>(&value)) {
    std::string joined;
    for (const double n : *numbers) {
      if (!joined.empty()) joined.append(":");
      joined.append(number_text(n, precision));
    }
    return joined;
  }
  if (const std::int64_t* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
  return "-";
}

}  // namespace

std::string amplifier_table(const amplifier_block& block, language lang) {
  std::size_t width = 0;
  for (const block_figure<amplifier_block>& entry : amplifier_figures()) {
    width = std::max(width, display_width(in(entry.label, lang)));
  }
  width += 2;
  std::string text = "\n";
  text.append(in(kTitle, lang)).append("\n");
  for (const block_figure<amplifier_block>& entry : amplifier_figures()) {
    const figure_value value = entry.read(block);
    if (std::holds_alternative<std::monostate>(value) ||
        std::holds_alternative<std::vector<std::string_view>>(value)) {
      continue;  // nothing, or the warnings, written out below as sentences
    }
    const std::string_view label = in(entry.label, lang);
    text.append(label)
        .append(std::string(width - display_width(label), ' '))
        .append(cell_text(value, entry.precision, lang))
        .append("\n");
  }
  for (const amplifier_warning w : block.warnings) {
    text.append(in(amplifier_warning_text(w), lang)).append("\n");
  }
  return text;
}

}  // namespace pinet::designer

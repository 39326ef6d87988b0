#include "labels.h"

#include "blocks.h"
#include "pinet/figures.h"

namespace pinet::designer {

namespace {

std::string_view in(const label_pair& l, language lang) {
  return l.in(lang == language::ru);
}

}  // namespace

std::string figure_label(std::string_view key, language lang) {
  if (const figure_entry* entry = find_figure(key)) return std::string(in(entry->label, lang));
  return block_label(key, lang);
}

std::string_view warning_text(warning w, language lang) {
  return in(pinet::warning_text(w), lang);
}

std::string_view warning_tag(warning w, language lang) {
  return in(pinet::warning_tag(w), lang);
}

bool warning_of_code(std::string_view code, warning& w) {
  const std::optional<warning> found = pinet::warning_of_code(code);
  if (found) w = *found;
  return found.has_value();
}

}  // namespace pinet::designer

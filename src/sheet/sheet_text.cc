#include "sheet_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <type_traits>

namespace pinet::sheet {

std::string_view words(const label_pair& l, sheet_language lang) {
  return lang == sheet_language::ru ? l.ru : l.en;
}

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string rounded(double value, int digits) {
  if (!std::isfinite(value)) return "—";
  char text[40];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return text;
}

std::string value_text(const figure_value& value, int digits, sheet_language lang) {
  return std::visit(
      [&](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "—";
        } else if constexpr (std::is_same_v<T, double>) {
          return rounded(v, digits);
        } else if constexpr (std::is_same_v<T, bool>) {
          return std::string(words(v ? label_pair{"да", "yes"} : label_pair{"нет", "no"}, lang));
        } else if constexpr (std::is_same_v<T, std::string_view>) {
          return escaped(v);
        } else if constexpr (std::is_same_v<T, std::vector<std::string_view>>) {
          std::string text;
          for (const std::string_view item : v) text += (text.empty() ? "" : ", ") + escaped(item);
          return text.empty() ? "—" : text;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          return std::to_string(v);
        } else {
          std::string text;
          for (const double item : v) text += (text.empty() ? "" : " + ") + rounded(item, digits);
          return text.empty() ? "—" : text;
        }
      },
      value);
}

}  // namespace pinet::sheet

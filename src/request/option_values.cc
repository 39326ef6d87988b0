#include <cmath>

#include "exports/number_text.h"
#include "pinet/choice_codes.h"
#include "pinet/options.h"

namespace pinet {

namespace {

bool inside(const option_bounds& b, double v) {
  const bool above_low = b.low_included ? v >= b.low : v > b.low;
  const bool below_high = b.high_included ? v <= b.high : v < b.high;
  return above_low && below_high;
}

// The typed number, finite in its SI unit too, and inside the bounds: 1e308
// kHz is no band, nor 1e-320 pF a capacitor.
bool number_fits(const option_descriptor& o, std::string_view text, double& value) {
  if (!read_decimal(text, value) || !std::isfinite(value) || !inside(o.bounds, value)) {
    return false;
  }
  const double si = value * o.scale;
  if (!std::isfinite(si)) return false;
  if (o.bounds.low == 0 && !o.bounds.low_included && !(si > 0)) return false;
  return o.kind != option_kind::whole_number || std::trunc(value) == value;
}

bool band_fits(const option_descriptor& o, std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  double low = 0, high = 0;
  return number_fits(o, text.substr(0, colon), low) &&
         number_fits(o, text.substr(colon + 1), high) && low < high;
}

bool blank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

std::string accepted_text(const option_descriptor& o, bool ru) {
  std::string text;
  if (o.kind == option_kind::choice) {
    text = "{";
    for (std::size_t i = 0; i < o.codes.size(); ++i) text.append(i ? "," : "").append(o.codes[i]);
    return text.append("}");
  }
  const std::string low = shortest_text(o.bounds.low);
  const std::string high = shortest_text(o.bounds.high);
  if (o.kind == option_kind::whole_number) {
    return ru ? "от " + low + " до " + high : low + " to " + high;
  }
  const std::string_view low_words =
      o.bounds.low_included ? (ru ? "не меньше " : "at least ") : (ru ? "больше " : "above ");
  const std::string_view high_words =
      o.bounds.high_included ? (ru ? "не больше " : "at most ") : (ru ? "меньше " : "below ");
  return text.append(low_words).append(low).append(", ").append(high_words).append(high);
}

std::string value_refusal(const option_descriptor& o, std::string_view text, bool ru) {
  const std::string option(o.cli);
  if (o.kind != option_kind::flag && blank(text)) {
    return option + (ru ? ": значение не задано" : ": no value given");
  }
  switch (o.kind) {
    case option_kind::choice:
      for (const std::string_view code : o.codes) {
        if (code == text) return {};
      }
      return unknown_code_refusal(o.cli, text, o.codes, ru);
    case option_kind::number:
    case option_kind::whole_number:
    case option_kind::band: {
      double value = 0;
      if (o.kind == option_kind::band ? band_fits(o, text) : number_fits(o, text, value)) return {};
      const std::string typed(text);
      if (o.help_shows_accepted && o.kind == option_kind::whole_number) {
        return ru ? option + ": «" + typed + "» — нужно целое число " + accepted_text(o, ru)
                  : option + ": Value " + typed + " not in range " + accepted_text(o, ru);
      }
      if (o.help_shows_accepted) return option + ": " + accepted_text(o, ru);
      if (ru) return option + ": «" + typed + "» — нужно " + std::string(o.wanted.ru);
      return option + ": \"" + typed + "\" is not " + std::string(o.wanted.en);
    }
    default:
      return {};
  }
}

double value_in_si(const option_descriptor& o, std::string_view text) {
  double value = 0;
  read_decimal(text, value);
  return value * o.scale;
}

}  // namespace pinet

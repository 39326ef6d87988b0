#include <optional>

#include "pinet/figures.h"

namespace pinet {

namespace {

// Every warning: its code for data, a sentence, and a word or two for a
// table cell.
struct warning_words {
  warning w;
  std::string_view code;
  label_pair text;
  label_pair tag;
};

constexpr warning_words kWarnings[] = {
    {warning::qn1_raised,
     "qn1_raised",
     {"Qn1 повышена до 1.11·Qкрит", "Qn1 raised to 1.11 Qcrit"},
     {"Qn1↑", "Qn1 raised"}},
    {warning::input_mismatch,
     "input_mismatch",
     {"S11 при F выше 0.05: контур не согласован с Rвх.",
      "S11 at F above 0.05: the network does not match Rin"},
     {"S11>0.05", "S11>0.05"}},
    {warning::no_band_U,
     "no_band_U",
     {"нет полосы АЧХ-U с обоими краями внутри диапазона",
      "no U band with both edges inside its sweep range"},
     {"нет АЧХ-U", "no band U"}},
    {warning::no_band_I,
     "no_band_I",
     {"нет полосы АЧХ-I с обоими краями внутри диапазона",
      "no I band with both edges inside its sweep range"},
     {"нет АЧХ-I", "no band I"}},
    {warning::no_band_S11,
     "no_band_S11",
     {"нет полосы S11 с обоими краями внутри диапазона",
      "no S11 band with both edges inside its sweep range"},
     {"нет S11", "no band S11"}},
};

const warning_words& words_of(warning w) {
  for (const warning_words& words : kWarnings) {
    if (words.w == w) return words;
  }
  return kWarnings[0];  // not reached: every warning has its words
}

}  // namespace

std::string_view warning_code(warning w) {
  return words_of(w).code;
}

std::optional<warning> warning_of_code(std::string_view code) {
  for (const warning_words& words : kWarnings) {
    if (words.code == code) return words.w;
  }
  return std::nullopt;
}

label_pair warning_text(warning w) {
  return words_of(w).text;
}
label_pair warning_tag(warning w) {
  return words_of(w).tag;
}

}  // namespace pinet

#include "labels.h"

namespace pinet::designer {

namespace {

struct label {
  std::string_view key, ru, en;
};

constexpr label kLabels[] = {
    {"inputs.F_MHz", "F, МГц", "F, MHz"},
    {"inputs.Rin_ohm", "R вх., Ом", "Rin, ohm"},
    {"inputs.Rload_ohm", "R вых., Ом", "Rload, ohm"},
    {"inputs.Qn1", "Qn1", "Qn1"},
    {"inputs.Qn2", "Qn2", "Qn2"},
    {"inputs.Q01", "Q01", "Q01"},
    {"inputs.Q02", "Q02", "Q02"},
    {"inputs.Pin_W", "P вх., Вт", "Pin, W"},
    {"Qn1_used", "Qn1 в расчете", "Qn1 used"},
    {"Qn1_raised", "Qn1 повышена", "Qn1 raised"},
    {"C1_pF", "C1, пФ", "C1, pF"},
    {"C2_pF", "C2, пФ", "C2, pF"},
    {"L1_uH", "L1, мкГн", "L1, uH"},
    {"L2_uH", "L2, мкГн", "L2, uH"},
    {"Rmid_ohm", "R средней ступени, Ом", "Rmid, ohm"},
    {"efficiency_pct", "КПД контура, %", "Efficiency, %"},
    {"Pout_W", "P выходная, Вт", "Pout, W"},
    {"loss_W", "P потерь, Вт", "Loss, W"},
    {"U_in_V", "U входное, В", "U in, V"},
    {"U_out_V", "U выходное, В", "U out, V"},
    {"S11", "S11, вх. порт при F", "S11 at F"},
    {"S22", "S22, вых. порт при F", "S22 at F"},
    {"SWR", "КСВ на входе", "SWR at the input"},
    {"return_loss_dB", "Обратные потери, дБ", "Return loss, dB"},
    {"KF_U_dB", "KF-U 2-й гарм., дБ", "KF-U 2nd harmonic, dB"},
    {"KF_I_dB", "KF-I 2-й гарм., дБ", "KF-I 2nd harmonic, dB"},
    {"KF3_U_dB", "KF-U 3-й гарм., дБ", "KF-U 3rd harmonic, dB"},
    {"KF3_I_dB", "KF-I 3-й гарм., дБ", "KF-I 3rd harmonic, dB"},
    {"bandwidth_grid_kHz.U", "АЧХ-U (-1 дБ), кГц", "Band U (-1 dB), kHz"},
    {"bandwidth_grid_kHz.I", "АЧХ-I (-1 дБ), кГц", "Band I (-1 dB), kHz"},
    {"bandwidth_grid_kHz.S11", "Полоса S11 (0.1), кГц", "Band S11 (0.1), kHz"},
    {"warnings", "Предупреждения", "Warnings"},
};

// Per element: "elements.<name>.<figure>".
constexpr label kElementFigures[] = {
    {"current_A", "I в %, А (эфф.)", "I in %, A rms"},
    {"reactive_VAr", "Q в %, ВАр", "Q in %, VAr"},
    {"loss_W", "P потерь в %, Вт", "Loss in %, W"},
    {"peak_V", "U пик. на %, В", "Peak voltage on %, V"},
};

// Per band: "bandwidth_exact.<band>.<figure>".
constexpr label kExactFigures[] = {
    {"width_kHz", "% точно, кГц", "% exact, kHz"},
    {"low_MHz", "% нижний край, МГц", "% low edge, MHz"},
    {"high_MHz", "% верхний край, МГц", "% high edge, MHz"},
};

constexpr label kBands[] = {
    {"U", "АЧХ-U", "Band U"},
    {"I", "АЧХ-I", "Band I"},
    {"S11", "Полоса S11", "Band S11"},
};

std::string_view in(const label& l, language lang) {
  return lang == language::ru ? l.ru : l.en;
}

// The pattern with its "%" replaced by name.
std::string filled(std::string_view pattern, std::string_view name) {
  const std::size_t at = pattern.find('%');
  return std::string(pattern.substr(0, at)) + std::string(name) +
         std::string(pattern.substr(at + 1));
}

// The label of figure `figure` of `name` from a table of patterns, or "".
template <std::size_t M>
std::string named_figure(std::string_view name, std::string_view figure, const label (&figures)[M],
                         language lang) {
  for (const label& f : figures) {
    if (f.key == figure) return filled(in(f, lang), name);
  }
  return "";
}

// "group.name.figure" in three parts; false for any other shape.
bool three_parts(std::string_view key, std::string_view (&parts)[3]) {
  for (int i = 0; i < 2; ++i) {
    const std::size_t dot = key.find('.');
    if (dot == std::string_view::npos) return false;
    parts[i] = key.substr(0, dot);
    key.remove_prefix(dot + 1);
  }
  parts[2] = key;
  return key.find('.') == std::string_view::npos;
}

struct warning_words {
  warning w;
  std::string_view text_ru, text_en, tag_ru, tag_en;
};

constexpr warning_words kWarnings[] = {
    {warning::qn1_raised, "Qn1 повышена до 1.11·Qкрит", "Qn1 raised to 1.11 Qcrit", "Qn1↑",
     "Qn1 raised"},
    {warning::input_mismatch, "S11 при F выше 0.05: контур не согласован с Rвх.",
     "S11 at F above 0.05: the network does not match Rin", "S11>0.05", "S11>0.05"},
    {warning::no_band_U, "нет полосы АЧХ-U с обоими краями внутри диапазона",
     "no U band with both edges inside its sweep range", "нет АЧХ-U", "no band U"},
    {warning::no_band_I, "нет полосы АЧХ-I с обоими краями внутри диапазона",
     "no I band with both edges inside its sweep range", "нет АЧХ-I", "no band I"},
    {warning::no_band_S11, "нет полосы S11 с обоими краями внутри диапазона",
     "no S11 band with both edges inside its sweep range", "нет S11", "no band S11"},
};

const warning_words& words_of(warning w) {
  for (const warning_words& words : kWarnings) {
    if (words.w == w) return words;
  }
  return kWarnings[0];  // not reached: every warning has its words
}

}  // namespace

std::string figure_label(std::string_view key, language lang) {
  for (const label& l : kLabels) {
    if (l.key == key) return std::string(in(l, lang));
  }
  std::string_view parts[3];
  if (!three_parts(key, parts)) return "";
  if (parts[0] == "elements") {
    for (const std::string_view element : {"C1", "L1", "C2", "L2"}) {
      if (parts[1] == element) return named_figure(element, parts[2], kElementFigures, lang);
    }
  }
  if (parts[0] == "bandwidth_exact") {
    for (const label& band : kBands) {
      if (parts[1] == band.key) return named_figure(in(band, lang), parts[2], kExactFigures, lang);
    }
  }
  return "";
}

std::string_view warning_text(warning w, language lang) {
  const warning_words& words = words_of(w);
  return lang == language::ru ? words.text_ru : words.text_en;
}

std::string_view warning_tag(warning w, language lang) {
  const warning_words& words = words_of(w);
  return lang == language::ru ? words.tag_ru : words.tag_en;
}

bool warning_of_code(std::string_view code, warning& w) {
  for (const warning_words& words : kWarnings) {
    if (warning_code(words.w) == code) {
      w = words.w;
      return true;
    }
  }
  return false;
}

}  // namespace pinet::designer

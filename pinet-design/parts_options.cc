#include "parts_options.h"

#include <charconv>
#include <cmath>

namespace pinet::designer {

namespace {

std::optional<double> number_in(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result r = std::from_chars(text.data(), end, value);
  if (r.ec != std::errc() || r.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> positive_in(const std::string& text) {
  const std::optional<double> v = number_in(text);
  return v && *v > 0 ? v : std::nullopt;
}

void refuse(std::ostream& err, std::string_view option, const std::string& text,
            std::string_view want_en, std::string_view want_ru, language lang) {
  std::string line(option);
  if (lang == language::ru) {
    line.append(": «").append(text).append("» — нужно ").append(want_ru);
  } else {
    line.append(": \"").append(text).append("\" is not ").append(want_en);
  }
  err << line << "\n";
}

// A value by hand in its display unit, to SI.
bool read_by_hand(const std::string& text, std::string_view option, double scale,
                  std::optional<double>& into, language lang, std::ostream& err) {
  if (text.empty()) return true;
  const std::optional<double> v = positive_in(text);
  // In SI units too: 1e-320 pF is no capacitor.
  if (!v || !(*v * scale > 0)) {
    refuse(err, option, text, "a positive number", "положительное число", lang);
    return false;
  }
  into = *v * scale;
  return true;
}

}  // namespace

void add_parts_options(option_adder& cli, parts_options_text& t) {
  const bool ru = cli.ru();
  cli.add_option("--standard", t.standard,
                 ru ? "Ряд IEC 60063 для C1 и C2: E6, E12, E24, E48, E96 или E192; добавляет "
                      "блоки as_built и retune (собранный контур и его подстройка)"
                    : "IEC 60063 series for C1 and C2: E6, E12, E24, E48, E96 or E192; adds the "
                      "as_built and retune blocks (the network as built and its retuning)")
      ->type_name(ru ? "РЯД" : "SERIES")
      ->check(CLI::IsMember({"E6", "E12", "E24", "E48", "E96", "E192"}));
  cli.add_option("--pick", t.pick,
                 ru ? "Выбор из ряда: nearest (ближайшее, по умолчанию) или pair (один или два "
                      "параллельно, каждый не меньше 10 % значения)"
                    : "How a capacitor is picked from the series: nearest (the default) or pair "
                      "(one part, or two in parallel, each at least 10 % of the value)")
      ->type_name(ru ? "СПОСОБ" : "HOW")
      ->check(CLI::IsMember({"nearest", "pair"}));
  const auto by_hand = [&](const char* name, std::string& into, const char* en, const char* r) {
    cli.add_option(name, into, ru ? r : en)->type_name(ru ? "ЗНАЧЕНИЕ" : "VALUE");
  };
  by_hand("--c1-pF", t.c1_pF, "C1 as built, pF (needs exactly one design)",
          "C1 собранного контура, пФ (нужен ровно один расчет)");
  by_hand("--c2-pF", t.c2_pF, "C2 as built, pF (needs exactly one design)",
          "C2 собранного контура, пФ (нужен ровно один расчет)");
  by_hand("--l1-uH", t.l1_uH, "L1 as built, uH (otherwise the design's; needs exactly one design)",
          "L1 собранного контура, мкГн (иначе расчетная; нужен ровно один расчет)");
  by_hand("--l2-uH", t.l2_uH, "L2 as built, uH (otherwise the design's; needs exactly one design)",
          "L2 собранного контура, мкГн (иначе расчетная; нужен ровно один расчет)");
  cli.add_option("--retune-band", t.retune_band,
                 ru ? "Полоса, МГц, в которой C1 и C2 должны восстанавливать согласование: "
                      "пределы переменных конденсаторов (retune.trim)"
                    : "Band, MHz, over which C1 and C2 must restore the match: the ranges of the "
                      "variable capacitors (retune.trim)")
      ->type_name("F1:F2");
  cli.add_option(
         "--mismatch", t.mismatch,
         ru ? "КСВ нагрузки, больше 1 и не больше 10: блок ratings — наихудшие напряжение, "
              "ток, реактивная мощность и потери каждого элемента при любой фазе нагрузки "
              "такого КСВ, для источника Rin и 10·Rin"
            : "Load SWR, above 1 and at most 10: the ratings block, the worst peak voltage, "
              "current, reactive power and loss of each element over every phase of a "
              "load of that SWR, for the sources Rin and 10*Rin")
      ->type_name(ru ? "КСВ" : "SWR");
}

bool read_parts_request(const parts_options_text& t, language lang, std::ostream& err,
                        block_requests& blocks) {
  parts_request r;
  if (!t.standard.empty()) r.choice.series = series_named(t.standard);
  if (t.pick == "pair") r.choice.pick = part_pick::pair;
  if (!read_by_hand(t.c1_pF, "--c1-pF", 1e-12, r.choice.C1, lang, err) ||
      !read_by_hand(t.c2_pF, "--c2-pF", 1e-12, r.choice.C2, lang, err) ||
      !read_by_hand(t.l1_uH, "--l1-uH", 1e-6, r.choice.L1, lang, err) ||
      !read_by_hand(t.l2_uH, "--l2-uH", 1e-6, r.choice.L2, lang, err)) {
    return false;
  }
  const bool build = gives_values_by_hand(r.choice) || r.choice.series;
  const bool ru = lang == language::ru;
  if (!t.pick.empty() && !r.choice.series) {
    err << (ru ? "--pick нужен вместе с --standard" : "--pick needs --standard") << "\n";
    return false;
  }
  if (!t.retune_band.empty()) {
    if (!build) {
      err << (ru ? "--retune-band нужен вместе с --standard или значениями, заданными вручную"
                 : "--retune-band needs --standard or values given by hand")
          << "\n";
      return false;
    }
    const std::size_t colon = t.retune_band.find(':');
    const std::optional<double> low =
        colon == std::string::npos ? std::nullopt : positive_in(t.retune_band.substr(0, colon));
    const std::optional<double> high =
        colon == std::string::npos ? std::nullopt : positive_in(t.retune_band.substr(colon + 1));
    if (!low || !high || !(*low < *high)) {
      refuse(err, "--retune-band", t.retune_band, "F1:F2 in MHz with 0 < F1 < F2",
             "F1:F2 в МГц, 0 < F1 < F2", lang);
      return false;
    }
    r.retune_band = frequency_band{*low * 1e6, *high * 1e6};
  }
  if (!t.mismatch.empty()) {
    const std::optional<double> s = number_in(t.mismatch);
    if (!s || !(*s > 1) || !(*s <= 10)) {
      refuse(err, "--mismatch", t.mismatch, "an SWR above 1 and at most 10",
             "КСВ больше 1 и не больше 10", lang);
      return false;
    }
    blocks.ratings = s;
  }
  if (build) blocks.parts = r;
  return true;
}

std::string by_hand_needs_one_line(std::size_t designs, language lang) {
  const std::string count = std::to_string(designs);
  if (lang == language::ru) {
    return "--c1-pF, --c2-pF, --l1-uH и --l2-uH задают элементы ровно одного расчета, а их здесь " +
           count;
  }
  return "--c1-pF, --c2-pF, --l1-uH and --l2-uH give the elements of exactly one design, and this "
         "run has " +
         count;
}

}  // namespace pinet::designer

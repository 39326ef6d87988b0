#include "pinet/build_sheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "drawings.h"
#include "pinet/optimum_figures.h"
#include "pinet/parts_figures.h"
#include "pinet/version.h"
#include "sheet_text.h"

namespace pinet {

namespace {

using sheet::escaped;
using sheet::rounded;
using sheet::value_text;

// The page: A4 with margins that every printer reaches, small type, and no
// table or drawing broken across a page.
constexpr std::string_view kStyle = R"(
@page { size: A4; margin: 11mm 12mm; }
* { box-sizing: border-box; }
body { font: 9pt/1.3 "DejaVu Sans", Arial, sans-serif; color: #000; margin: 0 auto; max-width: 186mm; }
h1 { font-size: 14pt; margin: 0 0 1mm; }
h2 { font-size: 10.5pt; margin: 3mm 0 1mm; border-bottom: 0.3mm solid #000; }
h3 { font-size: 9.5pt; margin: 1mm 0; }
p { margin: 1mm 0; }
table { border-collapse: collapse; break-inside: avoid; margin: 0 0 1mm; }
th, td { border: 0.2mm solid #999; padding: 0.4mm 1.6mm; vertical-align: top; }
th { background: #eee; text-align: left; font-weight: 600; white-space: nowrap; }
tr:first-child th { white-space: normal; }
td.n { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
section, figure { break-inside: avoid; margin: 0; }
.pair { display: flex; gap: 5mm; align-items: flex-start; }
.pair > :last-child { flex: 1 1 auto; }
.coil { display: flex; gap: 4mm; align-items: flex-start; break-inside: avoid; margin-bottom: 2mm; }
.note { font-size: 8pt; color: #222; }
.lead { font-size: 10pt; }
ul { margin: 1mm 0; padding-left: 5mm; }
footer { margin-top: 3mm; border-top: 0.3mm solid #000; padding-top: 1mm; font-size: 8pt; }
code { font: 7.5pt/1.3 "DejaVu Sans Mono", monospace; overflow-wrap: anywhere; }
.page { break-before: page; }
table.bands { font-size: 7pt; }
table.bands th, table.bands td { padding: 0.3mm 0.7mm; }
@media screen { body { padding: 8mm; } }
)";

struct context {
  const build_sheet_request& r;
  sheet_language lang;
  std::string_view w(label_pair l) const { return sheet::words(l, lang); }
  std::string t(label_pair l) const { return escaped(sheet::words(l, lang)); }
  bool chart() const { return r.designs.size() > 1; }
};

const figure_value* value_of(const std::vector<keyed_value>& values, std::string_view key) {
  const auto it = std::find_if(values.begin(), values.end(),
                               [&](const keyed_value& v) { return v.key == key; });
  return it == values.end() ? nullptr : &it->value;
}

// The network built, or the design where nothing else was chosen.
const design_result& network(const sheet_design& d) {
  return d.as_built ? d.as_built->result : d.result;
}

std::string cell(const std::string& text) {
  return "<td class=\"n\">" + text + "</td>";
}
std::string head(const std::string& text) {
  return "<th>" + text + "</th>";
}

// --- the inputs --------------------------------------------------------

std::string inputs_section(const context& c) {
  static constexpr std::string_view kKeys[] = {"inputs.F_MHz", "inputs.Rin_ohm", "inputs.Rload_ohm",
                                               "inputs.Qn1",   "inputs.Qn2",     "inputs.Q01",
                                               "inputs.Q02",   "inputs.Pin_W"};
  std::string s = "<section><h2>" + c.t({"Исходные данные", "Inputs"}) + "</h2><table>";
  for (const std::string_view key : kKeys) {
    const figure_entry* e = find_figure(key);
    std::string values;
    for (const sheet_design& d : c.r.designs) {
      const std::string v = value_text(e->read(d.result, d.extras), 10, c.lang);
      if (key != "inputs.F_MHz" && !values.empty()) break;  // the same on every band
      values += (values.empty() ? "" : ", ") + v;
    }
    s += "<tr>" + head(c.t(e->label)) + cell(values) + "</tr>";
  }
  return s + "</table></section>";
}

// --- the schematic and the parts ------------------------------------------

struct element_values {
  double value[4];  // C1, L1, C2, L2 in F and H
};

element_values elements_of(const design_result& d) {
  return {{d.elements.C1, d.elements.L1, d.elements.C2, d.elements.L2}};
}

std::string value_with_unit(double si, std::size_t e, const context& c) {
  return e % 2 == 0 ? rounded(si * 1e12) + " " + c.t({"пФ", "pF"})
                    : rounded(si * 1e6) + " " + c.t({"мкГн", "µH"});
}

std::string parts_of(const sheet_design& d, std::size_t e, const context& c) {
  if (!d.as_built || e % 2 != 0) return "";
  const std::vector<double>& parts = e == 0 ? d.as_built->C1_parts : d.as_built->C2_parts;
  if (parts.size() < 2) return "";
  std::vector<double> pF;
  for (const double part : parts) pF.push_back(part * 1e12);
  return "(" + value_text(pF, 6, c.lang) + " " + c.t({"пФ", "pF"}) + ")";
}

// The ratings to buy: the worse of the two sources, over the mismatch where
// one is asked for, at the matched load otherwise.
struct rating_to_buy {
  double peak_V = 0;
  double current_A = 0;
};

std::array<rating_to_buy, 4> ratings_to_buy(const sheet_design& d) {
  std::array<rating_to_buy, 4> out{};
  if (d.ratings) {
    for (std::size_t e = 0; e < 4; ++e) {
      const element_rating& a = d.ratings->source_Rin.elements[e];
      const element_rating& b = d.ratings->source_10Rin.elements[e];
      out[e] = {std::max(a.peak_V.value, b.peak_V.value),
                std::max(a.current_A.value, b.current_A.value)};
    }
    return out;
  }
  const design_result& n = network(d);
  const rating_sources sources = sources_of(n);
  for (const drive_source& src : {sources.Rin, sources.Rin10}) {
    const loaded_network l = loaded_at_f(n, cplx{n.inputs.Rload, 0}, src);
    for (std::size_t e = 0; e < 4; ++e) {
      out[e].peak_V = std::max(out[e].peak_V, std::sqrt(2.0) * abs(l.voltage[e]));
      out[e].current_A = std::max(out[e].current_A, abs(l.current[e]));
    }
  }
  return out;
}

constexpr std::string_view kNames[4] = {"C1", "L1", "C2", "L2"};

// The least and the greatest value of element e over the bands, as built.
std::string range_over_bands(const context& c, std::size_t e) {
  double low = INFINITY, high = 0;
  for (const sheet_design& b : c.r.designs) {
    low = std::min(low, elements_of(network(b)).value[e]);
    high = std::max(high, elements_of(network(b)).value[e]);
  }
  return value_with_unit(low, e, c) + " … " + value_with_unit(high, e, c);
}

std::string schematic_section(const context& c) {
  const sheet_design& d = c.r.designs.front();
  sheet::schematic_labels l;
  sheet::part_label* labels[4] = {&l.C1, &l.L1, &l.C2, &l.L2};
  for (std::size_t e = 0; e < 4; ++e) {
    if (c.chart()) {
      labels[e]->value = range_over_bands(c, e);
      labels[e]->detail = c.t({"по диапазонам", "over the bands"});
    } else {
      labels[e]->value = value_with_unit(elements_of(network(d)).value[e], e, c);
      labels[e]->detail = parts_of(d, e, c);
    }
  }
  l.Rin = rounded(d.result.inputs.Rin) + " Ω";
  l.Rload = rounded(d.result.inputs.Rload) + " Ω";
  const std::string note = d.as_built ? c.t({"Значения — собранные (выбранные детали).",
                                             "The values as built (the parts chosen)."})
                                      : c.t({"Значения — расчетные.", "The values as designed."});
  return "<section><h2>" + c.t({"Схема", "Schematic"}) + "</h2><figure>" +
         sheet::schematic_svg(l, c.lang) + "</figure><p class=\"note\">" + note + "</p></section>";
}

std::string parts_note(const context& c) {
  const sheet_design& d = c.r.designs.front();
  std::string s = "<p class=\"note\">";
  if (d.ratings) {
    s += c.t({"U пик. и ток — номиналы для покупки: наибольшие при любой фазе нагрузки с КСВ ",
              "Peak V and rms current are the ratings to buy: the largest over every phase of a "
              "load of SWR "}) +
         rounded(d.ratings->load_SWR);
  } else {
    s += c.t({"U пик. и ток — номиналы для покупки при согласованной нагрузке",
              "Peak V and rms current are the ratings to buy with the matched load"});
  }
  s += c.t({", худшие из двух источников (Rin и 10·Rin); у конденсатора важны оба.",
            ", the worse of the two sources (Rin and 10·Rin); a capacitor needs both."});
  if (c.chart()) s += " " + c.t({"Наибольшие по всем диапазонам.", "The largest over all bands."});
  if (d.ratings) {
    // The whole network's worst cases, over the bands where there are several.
    double loss_Rin = 0, loss_10Rin = 0, efficiency = INFINITY;
    for (const sheet_design& b : c.r.designs) {
      if (!b.ratings) continue;
      loss_Rin = std::max(loss_Rin, b.ratings->source_Rin.loss_W.value);
      loss_10Rin = std::max(loss_10Rin, b.ratings->source_10Rin.loss_W.value);
      efficiency = std::min({efficiency, b.ratings->source_Rin.efficiency_pct.value,
                             b.ratings->source_10Rin.efficiency_pct.value});
    }
    s += " " + c.t({"Наибольшие потери, Вт: ", "Largest loss, W: "}) + rounded(loss_Rin) +
         " (Rin), " + rounded(loss_10Rin) + " (10·Rin); " +
         c.t({"наименьший КПД, %: ", "lowest efficiency, %: "}) + rounded(efficiency) + ".";
  }
  return s + "</p>";
}

std::string parts_section(const context& c) {
  const sheet_design& d = c.r.designs.front();
  const bool built = !c.chart() && d.as_built;
  const bool retuned = !c.chart() && d.retune;
  std::string s = "<section><h2>" + c.t({"Перечень элементов", "Parts list"}) + "</h2><table><tr>" +
                  head(c.t({"Элемент", "Element"}));
  if (c.chart()) {
    s += head(c.t({"Пределы по диапазонам", "Range over the bands"}));
  } else {
    s += head(c.t({"Расчет", "Design"}));
    if (built) s += head(c.t({"Собранный", "As built"}));
    if (retuned) s += head(c.t({"Подстроенный", "Retuned"}));
  }
  s += head(c.t({"U пик., В", "Peak V"})) + head(c.t({"Ток, А", "rms A"})) + "</tr>";
  std::array<rating_to_buy, 4> buy{};
  for (const sheet_design& b : c.r.designs) {
    const std::array<rating_to_buy, 4> one = ratings_to_buy(b);
    for (std::size_t e = 0; e < 4; ++e) {
      buy[e].peak_V = std::max(buy[e].peak_V, one[e].peak_V);
      buy[e].current_A = std::max(buy[e].current_A, one[e].current_A);
    }
  }
  for (std::size_t e = 0; e < 4; ++e) {
    s += "<tr>" + head(std::string(kNames[e]));
    if (c.chart()) {
      s += cell(range_over_bands(c, e));
    } else {
      s += cell(value_with_unit(elements_of(d.result).value[e], e, c));
      if (built) {
        const std::string parts = parts_of(d, e, c);
        s += cell(value_with_unit(elements_of(d.as_built->result).value[e], e, c) +
                  (parts.empty() ? "" : " " + parts));
      }
      if (retuned) {
        const double values[4] = {d.retune->C1, d.as_built->result.elements.L1, d.retune->C2,
                                  d.as_built->result.elements.L2};
        s += cell(value_with_unit(values[e], e, c));
      }
    }
    s += cell(rounded(buy[e].peak_V, 4)) + cell(rounded(buy[e].current_A, 3)) + "</tr>";
  }
  s += "</table>";
  if (retuned && d.retune->trim) {
    const trim_ranges& t = *d.retune->trim;
    s += "<p>" + c.t({"Пределы подстройки в полосе: ", "Trim ranges over the band: "}) + "C1 " +
         rounded(t.C1.min * 1e12) + "…" + rounded(t.C1.max * 1e12) + " " + c.t({"пФ", "pF"}) +
         ", C2 " + rounded(t.C2.min * 1e12) + "…" + rounded(t.C2.max * 1e12) + " " +
         c.t({"пФ", "pF"}) + "</p>";
  }
  return s + parts_note(c) + "</section>";
}

// --- the main figures at F ----------------------------------------------------

constexpr std::string_view kMainKeys[] = {"S11",
                                          "SWR",
                                          "efficiency_pct",
                                          "Pout_W",
                                          "loss_W",
                                          "KF_U_dB",
                                          "KF_I_dB",
                                          "KF3_U_dB",
                                          "KF3_I_dB",
                                          "bandwidth_exact.U.width_kHz",
                                          "bandwidth_exact.I.width_kHz",
                                          "bandwidth_exact.S11.width_kHz"};

std::string generic_block(const context& c, const sheet_block& block, bool by_band);

std::string figures_section(const context& c) {
  // The network on each band; or the design, as built and retuned.
  std::vector<std::vector<keyed_value>> columns;
  std::vector<label_pair> heads;
  const sheet_design& d = c.r.designs.front();
  if (c.chart()) {
    for (const sheet_design& b : c.r.designs) {
      columns.push_back(b.as_built ? as_built_values(*b.as_built)
                                   : figure_values(b.result, b.extras));
    }
  } else {
    heads.push_back({"Расчет", "Design"});
    columns.push_back(figure_values(d.result, d.extras));
    if (d.as_built) {
      heads.push_back({"Собранный", "As built"});
      columns.push_back(as_built_values(*d.as_built));
    }
    if (d.retune) {
      heads.push_back({"Подстроенный", "Retuned"});
      columns.push_back(retune_values(*d.retune));
    }
  }
  sheet_block block{{"", ""}, {}, {}, std::vector<std::vector<figure_value>>(columns.size())};
  for (const std::string_view key : kMainKeys) {
    const figure_entry* e = find_figure(key);
    block.row_labels.push_back(e->label);
    block.precisions.push_back(e->precision);
    for (std::size_t col = 0; col < columns.size(); ++col) {
      const figure_value* v = value_of(columns[col], key);
      block.values[col].push_back(v ? *v : figure_value{});
    }
  }
  std::string s =
      "<section><h2>" + c.t({"Основные показатели при F", "Main figures at F"}) + "</h2>";
  if (c.chart()) return s + generic_block(c, block, true) + "</section>";
  s += "<table><tr>" + head("");
  for (const label_pair& h : heads) s += head(c.t(h));
  s += "</tr>";
  for (std::size_t row = 0; row < block.row_labels.size(); ++row) {
    s += "<tr>" + head(c.t(block.row_labels[row]));
    for (const std::vector<figure_value>& column : block.values) {
      // Retuning has only some of the figures: its other cells are empty.
      const bool shown = !std::holds_alternative<std::monostate>(column[row]);
      s += cell(shown ? value_text(column[row], block.precisions[row], c.lang) : "");
    }
    s += "</tr>";
  }
  return s + "</table></section>";
}

// --- the tuning chart -----------------------------------------------------------

std::string chart_section(const context& c) {
  if (!c.chart()) return "";
  const bool retuned = std::all_of(c.r.designs.begin(), c.r.designs.end(),
                                   [](const sheet_design& d) { return d.retune.has_value(); });
  // More than six bands take a page of their own.
  std::string s = std::string(c.r.designs.size() > 6 ? "<section class=\"page\">" : "<section>") +
                  "<h2>" + c.t({"Таблица настройки", "Tuning chart"}) + "</h2><table><tr>" +
                  head(c.t({"F, МГц", "F, MHz"}));
  for (std::size_t e = 0; e < 4; ++e) {
    s += head(escaped(kNames[e]) + ", " + (e % 2 == 0 ? c.t({"пФ", "pF"}) : c.t({"мкГн", "µH"})));
  }
  if (retuned)
    s += head(c.t({"C1 подстр., пФ", "C1 retuned, pF"})) +
         head(c.t({"C2 подстр., пФ", "C2 retuned, pF"}));
  s += "</tr>";
  for (const sheet_design& d : c.r.designs) {
    s += "<tr>" + cell(rounded(d.result.inputs.F * 1e-6));
    const element_values v = elements_of(network(d));
    for (std::size_t e = 0; e < 4; ++e) {
      const std::string parts = parts_of(d, e, c);
      s += cell(rounded(v.value[e] * (e % 2 == 0 ? 1e12 : 1e6)) +
                (parts.empty() ? "" : " " + parts));
    }
    if (retuned) s += cell(rounded(d.retune->C1 * 1e12)) + cell(rounded(d.retune->C2 * 1e12));
    s += "</tr>";
  }
  return s + "</table></section>";
}

// --- the coils --------------------------------------------------------------------

// The figures of one winding ("L1." keys), without the coil's name in the
// labels and without those that do not apply to its kind.
std::string winding_table(const context& c, const coils_block& b, std::string_view coil) {
  std::string s = "<table>";
  const std::string prefix = std::string(coil) + ".";
  for (const block_figure<coils_block>& f : coil_figures()) {
    if (!f.key.starts_with(prefix) || f.key.ends_with(".kind") || f.key.ends_with(".warnings"))
      continue;
    const figure_value v = f.read(b);
    if (std::holds_alternative<std::monostate>(v)) continue;
    std::string_view label = c.w(f.label);
    if (label.starts_with(prefix.substr(0, prefix.size() - 1) + ": "))
      label.remove_prefix(prefix.size() + 1);
    s += "<tr>" + head(escaped(label)) + cell(value_text(v, f.precision, c.lang)) + "</tr>";
  }
  return s + "</table>";
}

std::string coils_section(const context& c) {
  const sheet_design& d = c.r.designs.front();
  if (!d.coils) return "";
  std::string s = "<section class=\"coils\"><h2>" + c.t({"Катушки", "Coils"}) + "</h2>";
  if (c.chart()) {
    // A coil for each band, a row per band (their warnings are listed below).
    std::vector<const coils_block*> per_band;
    for (const sheet_design& b : c.r.designs) per_band.push_back(b.coils ? &*b.coils : nullptr);
    s += "<p class=\"note\">" +
         c.t({"Катушки для каждого диапазона по отдельности.",
              "The coils of each band on its own."}) +
         "</p>";
    for (const std::string_view coil : {"L1", "L2"}) {
      std::vector<block_figure<coils_block>> figures;
      for (const block_figure<coils_block>& f : coil_figures()) {
        // By band, the winding's own figures; what it is made of, its loss
        // and its apparent Q stay in the single design's table, so that a
        // row of every band fits the page.
        const bool shown = !f.key.ends_with(".kind") && !f.key.ends_with(".warnings") &&
                           !f.key.ends_with(".conductor") && !f.key.ends_with(".loss_W") &&
                           !f.key.ends_with(".loss_W_cm2") && !f.key.ends_with(".Q_apparent");
        if (f.key.starts_with(std::string(coil) + ".") && shown) {
          figures.push_back(f);
        }
      }
      const sheet_block block = sheet_block_of<coils_block>({coil, coil}, figures, per_band);
      s += generic_block(c, block, true);
    }
    return s + "</section>";
  }
  const std::optional<coil_winding>* windings[2] = {&d.coils->L1, &d.coils->L2};
  for (int i = 0; i < 2; ++i) {
    const std::string_view name = i == 0 ? "L1" : "L2";
    if (!*windings[i]) {
      // A coil no conductor of the tables can carry: its reason, no drawing.
      std::string why;
      for (const std::string& line : d.coil_refusals) {
        if (line.starts_with(std::string(name) + ":")) why = line;
      }
      s += "<div class=\"coil\"><h3>" + std::string(name) + "</h3><p>" +
           c.t({"не намотать: ", "cannot be wound: "}) + escaped(why) + "</p></div>";
      continue;
    }
    s += "<div class=\"coil\"><figure><h3>" + std::string(name) + "</h3>" +
         sheet::winding_svg(**windings[i], c.lang) + "</figure>" +
         winding_table(c, *d.coils, name) + "</div>";
  }
  if (d.coils->loop) {
    s += generic_block(c, sheet_block_of<coils_block>({"", ""}, coil_loop_figures(), {&*d.coils}),
                       false);
  }
  return s + "</section>";
}

// --- blocks shown as tables ----------------------------------------------------------

// A block as a table, leaving out the figures with nothing on any design:
// a row per figure; or, by band, a row per band and a column per figure,
// so that many bands stay within the page's width.
std::string generic_block(const context& c, const sheet_block& block, bool by_band) {
  std::vector<std::size_t> shown;
  for (std::size_t row = 0; row < block.row_labels.size(); ++row) {
    const bool any = std::any_of(block.values.begin(), block.values.end(), [&](const auto& column) {
      return !std::holds_alternative<std::monostate>(column[row]);
    });
    if (any) shown.push_back(row);
  }
  std::string s;
  if (!block.title.en.empty()) s += "<h3>" + c.t(block.title) + "</h3>";
  s += "<table>";
  if (!by_band) {
    for (const std::size_t row : shown) {
      s += "<tr>" + head(c.t(block.row_labels[row]));
      for (const std::vector<figure_value>& column : block.values) {
        s += cell(value_text(column[row], block.precisions[row], c.lang));
      }
      s += "</tr>";
    }
    return s + "</table>";
  }
  // The block's title is said once: "L1: turns" is "turns" under "L1".
  const std::string prefix = std::string(c.w(block.title)) + ": ";
  s.replace(s.size() - 7, 7, "<table class=\"bands\">");
  s += "<tr>" + head(c.t({"F, МГц", "F, MHz"}));
  for (const std::size_t row : shown) {
    std::string_view label = c.w(block.row_labels[row]);
    if (prefix.size() > 2 && label.starts_with(prefix)) label.remove_prefix(prefix.size());
    s += head(escaped(label));
  }
  s += "</tr>";
  for (std::size_t design = 0; design < block.values.size(); ++design) {
    s += "<tr>" + cell(rounded(c.r.designs[design].result.inputs.F * 1e-6));
    for (const std::size_t row : shown) {
      s += cell(value_text(block.values[design][row], block.precisions[row], c.lang));
    }
    s += "</tr>";
  }
  return s + "</table>";
}

std::string optimum_section(const context& c) {
  if (!c.r.optimum) return "";
  const optimum& o = *c.r.optimum;
  std::string s = "<section><h2>" + c.t({"Оптимум", "Optimum"}) + "</h2>";
  // Its own figures, less the run's count and time: they would change the
  // bytes of the same sheet.
  std::vector<block_figure<optimum>> figures;
  for (const block_figure<optimum>& f : optimum_figures()) {
    if (f.key != "evaluations" && f.key != "seconds" && f.key != "notes") figures.push_back(f);
  }
  s += "<div class=\"pair\">" +
       generic_block(c, sheet_block_of<optimum>({"", ""}, figures, {&o}), false);
  if (!o.constraints.empty()) {
    s += "<table><tr>";
    for (const block_figure<constraint_report>& f : constraint_figures()) s += head(c.t(f.label));
    s += "</tr>";
    for (const constraint_report& r : o.constraints) {
      s += "<tr>";
      for (const block_figure<constraint_report>& f : constraint_figures()) {
        s += cell(value_text(f.read(r), f.precision, c.lang));
      }
      s += "</tr>";
    }
    s += "</table>";
  }
  return s + "</div></section>";
}

std::string blocks_section(const context& c) {
  std::string s;
  for (const sheet_block& b : c.r.blocks) {
    s += "<section>" + generic_block(c, b, c.chart() && b.values.size() == c.r.designs.size()) +
         "</section>";
  }
  return s;
}

// --- the warnings ----------------------------------------------------------------------

std::string warnings_section(const context& c) {
  // Each warning once, with the bands it is met on.
  struct line {
    std::string text;
    std::string bands;
  };
  std::vector<line> lines;
  std::string band;
  const auto add = [&](const std::string& text) {
    auto it =
        std::find_if(lines.begin(), lines.end(), [&](const line& l) { return l.text == text; });
    if (it == lines.end()) it = lines.insert(lines.end(), {text, ""});
    if (!band.empty() && it->bands != band && !it->bands.ends_with(", " + band))
      it->bands += (it->bands.empty() ? "" : ", ") + band;
  };
  for (const sheet_design& d : c.r.designs) {
    band = c.chart() ? rounded(d.result.inputs.F * 1e-6) : "";
    for (const warning w : d.extras.warnings) add(c.t(warning_text(w)));
    if (d.as_built) {
      for (const warning w : d.as_built->extras.warnings) {
        add(c.t({"собранный: ", "as built: "}) + c.t(warning_text(w)));
      }
    }
    if (d.retune_failed != retune_failure::none) add(c.t(retune_failure_text(d.retune_failed)));
    if (d.retune && d.retune->trim_failure != retune_failure::none) {
      add(c.t(retune_failure_text(d.retune->trim_failure)));
    }
    if (d.coils) {
      if (d.coils->L1) {
        for (const coil_warning w : d.coils->L1->warnings) add("L1: " + c.t(coil_warning_text(w)));
      }
      if (d.coils->L2) {
        for (const coil_warning w : d.coils->L2->warnings) add("L2: " + c.t(coil_warning_text(w)));
      }
      for (const std::string& line : d.coil_refusals) add(escaped(line));
      if (d.coils->loop && !d.coils->loop->note.empty()) add(escaped(d.coils->loop->note));
    }
  }
  band.clear();
  if (c.r.optimum) {
    if (!c.r.optimum->feasible) {
      add(c.t({"Ни одна пара Qs не выполняет заданные пределы: показан ближайший расчет.",
               "No pair of Qs meets the limits: the closest design is shown."}));
    }
    for (const optimum_note note : c.r.optimum->notes) add(c.t(note_text(note)));
  }
  std::string s = "<section><h2>" + c.t({"Предупреждения", "Warnings"}) + "</h2>";
  if (lines.empty()) return s + "<p>" + c.t({"нет", "none"}) + "</p></section>";
  s += "<ul>";
  for (const line& l : lines) {
    s += "<li>" + l.text;
    if (!l.bands.empty()) s += " (" + l.bands + " " + c.t({"МГц", "MHz"}) + ")";
    s += "</li>";
  }
  return s + "</ul></section>";
}

std::string summary(const context& c) {
  const design_inputs& in = c.r.designs.front().result.inputs;
  std::string bands;
  for (const sheet_design& d : c.r.designs)
    bands += (bands.empty() ? "" : ", ") + rounded(d.result.inputs.F * 1e-6);
  return "<p class=\"lead\">F " + bands + " " + c.t({"МГц", "MHz"}) + " · Rin " + rounded(in.Rin) +
         " Ω → Rload " + rounded(in.Rload) + " Ω · Pin " + rounded(in.Pin) + " " +
         c.t({"Вт", "W"}) + "</p>";
}

}  // namespace

std::string build_sheet(const build_sheet_request& r) {
  if (r.designs.empty()) throw std::invalid_argument("the build sheet needs a design");
  const context c{r, r.lang};
  const std::string title = c.t({"ПL-контур: лист сборки", "Pi-L network: build sheet"});
  std::string s = "<!DOCTYPE html>\n<html lang=\"";
  s += r.lang == sheet_language::ru ? "ru" : "en";
  s += "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title + "</title>\n<style>";
  s.append(kStyle);
  s += "</style>\n</head>\n<body>\n<h1>" + title + "</h1>\n" + summary(c) + "\n";
  // A band's column each: the figures take the page's width.
  if (c.chart()) {
    s += inputs_section(c) + "\n" + figures_section(c) + "\n";
  } else {
    s += "<div class=\"pair\">" + inputs_section(c) + figures_section(c) + "</div>\n";
  }
  s += schematic_section(c) + "\n" + parts_section(c) + "\n" + chart_section(c) + "\n";
  s += coils_section(c) + "\n" + optimum_section(c) + "\n" + blocks_section(c) + "\n";
  s += warnings_section(c) + "\n";
  s += "<footer>pinet " + escaped(kVersion) + " · " +
       c.t({"тот же лист дает команда:", "the same sheet is made by:"}) + "<br><code>" +
       escaped(r.command_line) + "</code></footer>\n</body>\n</html>\n";
  return s;
}

}  // namespace pinet

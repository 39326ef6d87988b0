#include "dialogue/results_screen.h"

#include <string>

#include "console/fixed_field.h"

namespace pinet {

namespace {

struct labelled {
  std::string_view label;
  figure id;
};

// The screen's own wording; the report words some labels differently.
constexpr labelled kInputs[] = {
    {" F, Мгц \t\t= ", figure::F},        {" Qn1\t\t\t= ", figure::Qn1},
    {" Qn2\t\t\t= ", figure::Qn2},        {" Q01\t\t\t= ", figure::Q01},
    {" Q02\t\t\t= ", figure::Q02},        {" R вх.,  Ом\t \t= ", figure::Rin},
    {" R вых., Ом\t\t= ", figure::Rload}, {" P вх.,  Вт\t\t= ", figure::Pin},
};

constexpr labelled kResults[][2] = {
    {{" C1, пФ \t\t= ", figure::C1}, {" P потерь в L1, Вт \t= ", figure::loss_L1}},
    {{" C2, пФ \t\t= ", figure::C2}, {" P потерь в L2, Вт \t= ", figure::loss_L2}},
    {{" L1, мкГн \t\t= ", figure::L1}, {" P выходная, Вт \t= ", figure::Pout}},
    {{" L2, мкГн \t\t= ", figure::L2}, {" U входное,  В \t= ", figure::U_in}},
    {{" КПД контура, %\t\t= ", figure::efficiency}, {" U выходное, В \t= ", figure::U_out}},
    {{" Q в С1, ВАр \t\t= ", figure::reactive_C1}, {" KF-U 2-й гарм.дБ\t= ", figure::KF_U}},
    {{" Q в С2, ВАр \t\t= ", figure::reactive_C2}, {" KF-I 2-й гарм.дБ\t= ", figure::KF_I}},
    {{" Q в L1, ВАр \t\t= ", figure::reactive_L1}, {" R средней ступени, Ом\t= ", figure::Rmid}},
    {{" Q в L2, ВАр \t\t= ", figure::reactive_L2}, {" S11, вх.  порт при F\t= ", figure::S11}},
    {{" I в С1, А (эфф.)\t= ", figure::current_C1}, {" S22, вых. порт при F\t= ", figure::S22}},
    {{" I в С2, А (эфф.)\t= ", figure::current_C2},
     {" Полоса S11 (0.1), кГц\t= ", figure::band_S11}},
    {{" I в L1, А (эфф.)\t= ", figure::current_L1}, {" АЧХ-U (-1 дБ), кГц \t= ", figure::band_U}},
    {{" I в L2, А (эфф.)\t= ", figure::current_L2}, {" АЧХ-I (-1 дБ), кГц \t= ", figure::band_I}},
};

std::string field(const figure_table& t, figure id) {
  return fixed_field(t.value(id), 10, 3);
}

}  // namespace

void show_results(console& c, const figure_table& t) {
  clear_screen(c);
  message(c, "Исходные данные:");
  message(c, std::string(35, '-'));
  for (const labelled& f : kInputs) line(c, std::string(f.label) + field(t, f.id));
  empty_line(c);
  message(c, "Результаты расчета:");
  message(c, std::string(75, '-'));
  for (const auto& row : kResults) {
    line(c, std::string(row[0].label) + field(t, row[0].id) + "     " + std::string(row[1].label) +
                field(t, row[1].id));
  }
}

}  // namespace pinet

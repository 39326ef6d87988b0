#include "dialogue/results_screen.h"

#include <cmath>
#include <string>

#include "console/fixed_field.h"

namespace pinet {

namespace {

std::string field(double value) {
  return fixed_field(value, 10, 3);
}

void value_line(console& c, std::string_view label, double value) {
  line(c, std::string(label) + field(value));
}

void pair_line(console& c, std::string_view left, double left_value, std::string_view right,
               double right_value) {
  line(c,
       std::string(left) + field(left_value) + "     " + std::string(right) + field(right_value));
}

}  // namespace

void show_results(console& c, const design_state& s) {
  const element_stresses& st = s.stresses;
  clear_screen(c);
  message(c, "Исходные данные:");
  message(c, std::string(35, '-'));
  value_line(c, " F, Мгц \t\t= ", s.F * 0.000001);
  value_line(c, " Qn1\t\t\t= ", s.Qn1);
  value_line(c, " Qn2\t\t\t= ", s.Qn2);
  value_line(c, " Q01\t\t\t= ", s.Q01);
  value_line(c, " Q02\t\t\t= ", s.Q02);
  value_line(c, " R вх.,  Ом\t \t= ", s.Rin);
  value_line(c, " R вых., Ом\t\t= ", s.Rload);
  value_line(c, " P вх.,  Вт\t\t= ", s.Pin);
  empty_line(c);
  message(c, "Результаты расчета:");
  message(c, std::string(75, '-'));
  pair_line(c, " C1, пФ \t\t= ", s.C1, " P потерь в L1, Вт \t= ", st[kL1].loss);
  pair_line(c, " C2, пФ \t\t= ", s.C2, " P потерь в L2, Вт \t= ", st[kL2].loss);
  pair_line(c, " L1, мкГн \t\t= ", s.L1, " P выходная, Вт \t= ", s.Pout);
  pair_line(c, " L2, мкГн \t\t= ", s.L2, " U входное,  В \t= ", s.U_abs);
  pair_line(c, " КПД контура, %\t\t= ", s.efficiency, " U выходное, В \t= ", s.Uout_abs);
  pair_line(c, " Q в С1, ВАр \t\t= ", std::abs(st[kC1].reactive), " KF-U 2-й гарм.дБ\t= ", s.KF_U);
  pair_line(c, " Q в С2, ВАр \t\t= ", std::abs(st[kC2].reactive), " KF-I 2-й гарм.дБ\t= ", s.KF_I);
  pair_line(c, " Q в L1, ВАр \t\t= ", st[kL1].reactive, " R средней ступени, Ом\t= ", s.Rmid);
  pair_line(c, " Q в L2, ВАр \t\t= ", st[kL2].reactive, " S11, вх.  порт при F\t= ", s.S11);
  pair_line(c, " I в С1, А (эфф.)\t= ", st[kC1].current, " S22, вых. порт при F\t= ", s.S22);
  pair_line(c, " I в С2, А (эфф.)\t= ", st[kC2].current, " Полоса S11 (0.1), кГц\t= ", s.band_S11);
  pair_line(c, " I в L1, А (эфф.)\t= ", st[kL1].current, " АЧХ-U (-1 дБ), кГц \t= ", s.band_U);
  pair_line(c, " I в L2, А (эфф.)\t= ", st[kL2].current, " АЧХ-I (-1 дБ), кГц \t= ", s.band_I);
}

}  // namespace pinet

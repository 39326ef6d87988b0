#include "dialogue/main_loop.h"

#include <optional>
#include <vector>

#include "console/fixed_field.h"
#include "dialogue/readers.h"
#include "dialogue/results_screen.h"
#include "limits/input_fields.h"
#include "pinet/design.h"
#include "pinet/limits.h"
#include "pinet/version.h"
#include "printer/figure_table.h"
#include "printer/printer.h"

namespace pinet {

namespace {

constexpr int kRestartPause = 7;
constexpr int kShortPause = 1;

// Whether the inputs keep every rule of the scope about the subject that
// leads to the question again.
bool accepted(const design_inputs& in, quantity subject, rule_scope scope) {
  for (const input_limit& rule : input_limits()) {
    if (rule.scope == scope && rule.subject == subject && rule.action == on_breach::ask_again &&
        !keeps(rule, in)) {
      return false;
    }
  }
  return true;
}

// Whether the inputs break the rule that ends in `action`.
bool breaks(const design_inputs& in, on_breach action) {
  for (const input_limit& rule : input_limits()) {
    if (rule.action == action && !keeps(rule, in)) return true;
  }
  return false;
}

// Shows the prompt and reads until the value is accepted by the rules of
// the scope; the value read is scaled into the unit the inputs hold.
void ask(console& c, std::string_view text, design_inputs& in, quantity q,
         rule_scope scope = rule_scope::dialogue) {
  const double scale = describe(q).scale;
  double& value = *field_of(in, q);
  do {
    prompt(c, text);
    value = readers::read_real(c);
    if (scale != 1) value = value * scale;
  } while (!accepted(in, q, scope));
}

// A figure with three decimals, without the blanks of its field.
std::string trimmed(double value) {
  const std::string text = fixed_field(value, 12, 3);
  return text.substr(text.find_first_not_of(' '));
}

std::string qn2_bound(const design_inputs& in) {
  return fixed_field(qn2_max(in.Rin, in.Rload) - 0.01, 5, 2);
}

void restart_pause(console& c) {
  empty_line(c);
  message(c, "Пауза 7 секунд...");
  pause(c, kRestartPause);
}

// Asks everything once; nothing when a restart throws the answers away.
std::optional<design_inputs> ask_inputs_once(console& c) {
  clear_screen(c);
  message(c, "Расчет ПL-контура (версия " + std::string(kVersion) + ")");
  message(c, std::string(32, '-'));
  empty_line(c);
  // Every input starts at 0, below its lower limit.
  design_inputs in;

  ask(c, " Частота в Мгц : ", in, quantity::F);
  ask(c, " Входное сопротивление, Ом : ", in, quantity::Rin);
  for (;;) {
    prompt(c, " Сопротивление нагрузки, Ом: ");
    in.Rload = readers::read_real(c);
    if (breaks(in, on_breach::restart_ratio)) {
      empty_line(c);
      message(c, "Мало отношение Rвх./Rвых., начните заново ");
      restart_pause(c);
      return std::nullopt;
    }
    if (accepted(in, quantity::Rload, rule_scope::dialogue)) break;
  }
  if (breaks(in, on_breach::restart_l_section)) {
    empty_line(c);
    message(c, "При таком отношении входного и выходного сопротивлений");
    message(c, "добротность второго контура получается слишком мала");
    message(c, "задайте другие параметры");
    restart_pause(c);
    return std::nullopt;
  }
  ask(c, " Нагруженная добротность Qn1 (5-35): ", in, quantity::Qn1);
  ask(c, " Нагруженная добротность Qn2 (1.0 -" + qn2_bound(in) + "): ", in, quantity::Qn2);
  ask(c, " Холостая добротность катушки L1 : ", in, quantity::Q01);
  ask(c, " Холостая добротность катушки L2 : ", in, quantity::Q02);
  ask(c, " Входная мощность, Вт: ", in, quantity::Pin);
  return in;
}

// Menu choice 1; false when it is refused and nothing was asked.
bool ask_frequency(console& c, design_inputs& in) {
  if (breaks(in, on_breach::refuse_new_frequency)) {
    // Only a raise can lift Qn1 to Q01; the Pi section of a new frequency
    // would then start from k = 1 - Qn1/Q01 <= 0 and give no figures at all.
    message(c, "Qn1 после повышения (" + trimmed(in.Qn1) +
                   ") не меньше холостой добротности Q01 (" + trimmed(in.Q01) + "),");
    message(c, "новая частота невозможна: выберите 2 и задайте новые Qn1 и Qn2.");
    return false;
  }
  line(c,
       "  Текущая частота, МГц = " + fixed_field(in.F * describe(quantity::F).screen_scale, 12, 3));
  in.F = 0;
  ask(c, "  Новая частота,   МГц =       ", in, quantity::F);
  clear_screen(c);
  return true;
}

void ask_loaded_qs(console& c, design_inputs& in) {
  line(c, "  Текущая  Qn1\t\t= " + fixed_field(in.Qn1, 12, 3));
  in.Qn1 = 0;
  ask(c, "  Новая    Qn1\t\t=       ", in, quantity::Qn1, rule_scope::new_loaded_qs);
  empty_line(c);
  line(c, "  Текущая  Qn2\t\t= " + fixed_field(in.Qn2, 12, 3));
  in.Qn2 = 0;
  ask(c, "  Новая Qn2 (1.0-" + qn2_bound(in) + ") =        ", in, quantity::Qn2,
      rule_scope::new_loaded_qs);
  clear_screen(c);
}

int ask_menu_choice(console& c) {
  empty_line(c);
  message(c, " 1. Изменить частоту?");
  message(c, " 2. Изменить нагруженную добротность?");
  message(c, " 3. Записать результаты в файл?");
  message(c, " 4. Выполнить новый расчет?");
  empty_line(c);
  int choice = 0;
  do {
    prompt(c, "  Сделайте выбор или нажмите 5 для выхода ...  ");
    choice = readers::read_integer(c);
  } while (!(1 <= choice && choice <= 5));
  return choice;
}

// One pass of the calculation. A raised Qn1 replaces the typed one in the
// inputs: menu choice 1 keeps it, choice 2 shows it as the current Qn1.
figure_table calculate(design_inputs& in) {
  const design_result r = design_unchecked(in);
  in.Qn1 = r.synthesis.Qn1;
  return display_figures(r);
}

}  // namespace

design_inputs ask_inputs(console& c) {
  for (;;) {
    if (std::optional<design_inputs> in = ask_inputs_once(c)) return *in;
  }
}

int run_main_loop(console& c, const std::string& report_path) {
  try {
    design_inputs in = ask_inputs(c);
    figure_table shown = calculate(in);
    bool show = true;
    for (;;) {
      if (show) show_results(c, shown);
      show = true;
      switch (ask_menu_choice(c)) {
        case 1:
          if (ask_frequency(c, in)) {
            shown = calculate(in);
          } else {
            show = false;  // the message stays on the screen above the menu
          }
          break;
        case 2:
          ask_loaded_qs(c, in);
          shown = calculate(in);
          break;
        case 3:
          if (const std::optional<std::string> error =
                  output_printer(shown, c.sys.today(), report_path)) {
            message(c, "Ошибка записи в файл " + report_path + ": " + *error);
            c.out.flush();
            return kExitReportFailed;
          }
          message(c, " данные записаны в файл rezultat.txt");
          pause(c, kShortPause);
          break;
        case 4:
          in = ask_inputs(c);
          shown = calculate(in);
          break;
        default:  // 5
          empty_line(c);
          message(c, "73!");
          pause(c, kShortPause);
          clear_screen(c);
          // The farewell that cannot be shown is a run cut short.
          return c.out ? kExitDone : kExitInputEnded;
      }
    }
  } catch (const input_ended&) {
    empty_line(c);
    message(c, "Ввод закончился, расчет прерван.");
    c.out.flush();
    return kExitInputEnded;
  }
}

}  // namespace pinet

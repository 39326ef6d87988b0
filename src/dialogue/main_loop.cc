#include "dialogue/main_loop.h"

#include <cmath>
#include <optional>

#include "console/fixed_field.h"
#include "dialogue/readers.h"
#include "dialogue/results_screen.h"
#include "pipeline.h"
#include "printer/printer.h"

namespace pinet {

namespace {

constexpr int kRestartPause = 7;
constexpr int kShortPause = 1;

// Shows the prompt and reads until the value is accepted. The test is
// written as the condition for acceptance, so a value that fails every
// comparison is asked again.
template <typename Accepted>
double ask(console& c, std::string_view text, Accepted accepted) {
  double value = 0;
  do {
    prompt(c, text);
    value = sub::chislo(c);
  } while (!accepted(value));
  return value;
}

std::string qn2_bound(const design_state& s) {
  return fixed_field(s.Qn2max - 0.01, 5, 2);
}

void restart_pause(console& c) {
  empty_line(c);
  message(c, "Пауза 7 секунд...");
  pause(c, kRestartPause);
}

// Asks everything once; false when a restart throws the answers away.
bool ask_inputs_once(console& c, design_state& s) {
  clear_screen(c);
  message(c, "Расчет ПL-контура (версия 1.79)");
  message(c, std::string(32, '-'));
  empty_line(c);
  s.F = s.Rin = s.Rload = s.Qn1 = s.Qn2 = s.Q01 = s.Q02 = s.Pin = 0;

  s.F = ask(c, " Частота в Мгц : ", [](double f) { return 0.1 <= f && f <= 60; }) * 1000000;
  s.Rin = ask(c, " Входное сопротивление, Ом : ", [](double r) { return 0.1 <= r && r <= 100000; });
  for (;;) {
    prompt(c, " Сопротивление нагрузки, Ом: ");
    s.Rload = sub::chislo(c);
    if (s.Rload > 0.95 * s.Rin) {
      empty_line(c);
      message(c, "Мало отношение Rвх./Rвых., начните заново ");
      restart_pause(c);
      return false;
    }
    if (0.1 <= s.Rload && s.Rload <= 100000 && s.Rload <= 0.95 * s.Rin) break;
  }
  s.Qn2max = std::sqrt(s.Rin / s.Rload - 1) - 0.01;
  if (!(s.Qn2max >= 1.205)) {
    empty_line(c);
    message(c, "При таком отношении входного и выходного сопротивлений");
    message(c, "добротность второго контура получается слишком мала");
    message(c, "задайте другие параметры");
    restart_pause(c);
    return false;
  }
  s.Qn1 = ask(
      c, " Нагруженная добротность Qn1 (5-35): ", [](double q) { return 4.9 < q && q <= 35.1; });
  // Some Q02 must be able to follow: at least 1.1 Qn2 and at most 1000.1.
  s.Qn2 = ask(c, " Нагруженная добротность Qn2 (1.0 -" + qn2_bound(s) + "): ", [&s](double q) {
    return 0.95 < q && q < s.Qn2max && 1.1 * q <= 1000.1;
  });
  s.Q01 = ask(c, " Холостая добротность катушки L1 : ", [&s](double q) {
    return 25 < q && q <= 1000.1 && q >= 1.1 * s.Qn1;
  });
  s.Q02 = ask(c, " Холостая добротность катушки L2 : ", [&s](double q) {
    return 25 < q && q <= 1000.1 && q >= 1.1 * s.Qn2;
  });
  s.Pin = ask(c, " Входная мощность, Вт: ", [](double p) { return 1 <= p && p <= 25000; });
  return true;
}

void ask_frequency(console& c, design_state& s) {
  line(c, "  Текущая частота, МГц = " + fixed_field(s.F * 0.000001, 12, 3));
  s.F = 0;
  s.F = ask(c, "  Новая частота,   МГц =       ", [](double f) { return 0.1 <= f && f <= 60; }) *
        1000000;
  clear_screen(c);
}

void ask_loaded_qs(console& c, design_state& s) {
  line(c, "  Текущая  Qn1\t\t= " + fixed_field(s.Qn1, 12, 3));
  s.Qn1 = 0;
  s.Qn1 = ask(c, "  Новая    Qn1\t\t=       ", [&s](double q) {
    return 4.9 < q && q <= 35.1 && q <= 0.95 * s.Q01;
  });
  empty_line(c);
  line(c, "  Текущая  Qn2\t\t= " + fixed_field(s.Qn2, 12, 3));
  s.Qn2 = 0;
  s.Qn2 = ask(c, "  Новая Qn2 (1.0-" + qn2_bound(s) + ") =        ", [&s](double q) {
    return 0.95 < q && q < s.Qn2max;
  });
  clear_screen(c);
}

std::string trimmed_field(double value) {
  const std::string text = fixed_field(value, 12, 3);
  return text.substr(text.find_first_not_of(' '));
}

// Only a raise can lift Qn1 to Q01; the Pi section of a new frequency would
// then start from k = 1 - Qn1/Q01 <= 0 and give no figures at all.
bool new_frequency_possible(const design_state& s) {
  return s.Qn1 < s.Q01;
}

void refuse_new_frequency(console& c, const design_state& s) {
  message(c, "Qn1 после повышения (" + trimmed_field(s.Qn1) +
                 ") не меньше холостой добротности Q01 (" + trimmed_field(s.Q01) + "),");
  message(c, "новая частота невозможна: выберите 2 и задайте новые Qn1 и Qn2.");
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
    choice = sub::chislointeger(c);
  } while (!(1 <= choice && choice <= 5));
  return choice;
}

}  // namespace

void ask_inputs(console& c, design_state& s) {
  while (!ask_inputs_once(c, s)) {
  }
}

int run_main_loop(console& c, const std::string& report_path) {
  design_state s;
  try {
    bool new_calculation = true;
    for (;;) {
      if (new_calculation) {
        ask_inputs(c, s);
        run_calculation(s);
        new_calculation = false;
      }
      show_results(c, s);
      int choice = ask_menu_choice(c);
      // The message stays on the screen above the menu.
      while (choice == 1 && !new_frequency_possible(s)) {
        refuse_new_frequency(c, s);
        choice = ask_menu_choice(c);
      }
      switch (choice) {
        case 1:
          ask_frequency(c, s);
          run_calculation(s);
          break;
        case 2:
          ask_loaded_qs(c, s);
          run_calculation(s);
          break;
        case 3:
          if (const std::optional<std::string> error =
                  output_printer(s, c.sys.today(), report_path)) {
            message(c, "Ошибка записи в файл " + report_path + ": " + *error);
            c.out.flush();
            return kExitReportFailed;
          }
          message(c, " данные записаны в файл rezultat.txt");
          pause(c, kShortPause);
          break;
        case 4:
          new_calculation = true;
          break;
        default:  // 5
          empty_line(c);
          message(c, "73!");
          pause(c, kShortPause);
          clear_screen(c);
          return kExitDone;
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

#include "optimise_options.h"

#include <string_view>

namespace pinet::designer {

bool optimise_request::any_option() const {
  for (const std::string* text :
       {&min_kf2, &min_kf3, &min_band_kHz, &max_s11, &min_c1_pF, &max_c2_pF, &max_peak_v,
        &min_efficiency, &spurious, &drive, &pa_h2, &pa_h3}) {
    if (!text->empty()) return true;
  }
  return false;
}

bool optimise_in(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--optimise" || arg.starts_with("--optimise=")) return true;
  }
  return false;
}

void add_optimise_options(option_adder& cli, optimise_request& r) {
  const bool ru = cli.ru();
  const std::string group = ru ? "Оптимизация Qn1 и Qn2" : "Optimising Qn1 and Qn2";
  auto add = [&](const char* name, std::string& text, const char* help_ru, const char* help_en,
                 const char* type_ru, const char* type_en) {
    return cli.add_option(name, text, ru ? help_ru : help_en)
        ->type_name(ru ? type_ru : type_en)
        ->group(group);
  };
  add("--optimise", r.objective,
      "Найти Qn1 и Qn2, лучшие по ЦЕЛИ при заданных пределах: loss (наименьшие потери, по "
      "умолчанию), kf2 (наибольшее подавление 2F), band (самая широкая точная полоса АЧХ-U "
      "относительно F), peak-v (наименьшее пиковое напряжение C1). --qn1 и --qn2 тогда "
      "необязательны: НИЗ:ВЕРХ — промежуток, одно значение закрепляет; --freq списком — одна "
      "пара Qs для всех диапазонов (цель — по худшему). Выход 3, если пределы не выполнимы",
      "Find the Qn1 and Qn2 that are best by OBJECTIVE within the limits given: loss (the least "
      "loss, the default), kf2 (the most suppression at 2F), band (the widest exact АЧХ-U band "
      "relative to F), peak-v (the least peak voltage on C1). --qn1 and --qn2 are then optional: "
      "LOW:HIGH is an interval, one value fixes it; --freq as a list optimises one pair for all "
      "the bands (the objective of the worst). Exit 3 when no pair meets the limits",
      "ЦЕЛЬ", "OBJECTIVE")
      ->expected(0, 1)
      ->check(CLI::IsMember({"loss", "kf2", "band", "peak-v"}));
  add("--min-kf2", r.min_kf2, "Подавление 2F не меньше, дБ (см. --drive)",
      "Suppression at 2F at least this, dB (see --drive)", "ДБ", "DB");
  add("--min-kf3", r.min_kf3, "Подавление 3F не меньше, дБ (см. --drive)",
      "Suppression at 3F at least this, dB (see --drive)", "ДБ", "DB");
  add("--min-band-kHz", r.min_band_kHz, "Точная полоса АЧХ-U не уже, кГц",
      "Exact АЧХ-U band at least this wide, kHz", "КГЦ", "KHZ");
  add("--max-s11", r.max_s11, "S11 на F не больше", "S11 at F at most this", "S", "S");
  add("--min-c1-pF", r.min_c1_pF,
      "C1 не меньше, пФ: выходная емкость лампы с монтажом (обычно ограничивает на верхнем "
      "диапазоне)",
      "C1 at least this, pF: a tube's output capacitance plus strays (usually the binding limit "
      "on the top band)",
      "ПФ", "PF");
  add("--max-c2-pF", r.max_c2_pF, "C2 не больше, пФ", "C2 at most this, pF", "ПФ", "PF");
  add("--max-peak-v", r.max_peak_v, "Пиковое напряжение на любом элементе не больше, В",
      "Peak voltage across any element at most this, V", "В", "V");
  add("--min-efficiency", r.min_efficiency, "КПД не меньше, %", "Efficiency at least this, %", "%",
      "PCT");
  add("--spurious", r.spurious,
      "Задать --min-kf2 и --min-kf3 по нормам на побочные излучения для F и Pout каждого "
      "диапазона (Pout вместо мощности передатчика; из этих и явных пределов действует более "
      "строгий). us: 47 CFR 97.307(d), (e) (США): ниже 30 МГц на 43 дБ ниже основного "
      "излучения; 30-225 МГц на 60 дБ, а при 25 Вт и меньше не более 25 мкВт и на 40 дБ ниже, "
      "но не ниже 10 мкВт. itu: Регламент радиосвязи МСЭ, Приложение 3, Таблица II: "
      "любительские службы ниже 30 МГц 43 + 10 log(PEP) или 50 дБн, что менее строго; от 30 МГц "
      "43 + 10 log(P) или 70 дБн. Ответственность за соблюдение норм остается на пользователе",
      "Set --min-kf2 and --min-kf3 from a published limit on spurious emissions for each band's "
      "F and Pout (Pout stands for the transmitter's power; of these and explicit limits the "
      "stricter holds). us: 47 CFR 97.307(d), (e) (United States): below 30 MHz at least 43 dB "
      "below the fundamental; 30-225 MHz at least 60 dB, and at 25 W or less no more than 25 uW "
      "and at least 40 dB below, but never below 10 uW. itu: ITU Radio Regulations, Appendix 3, "
      "Table II: amateur services below 30 MHz 43 + 10 log(PEP) or 50 dBc, whichever is less "
      "stringent; from 30 MHz 43 + 10 log(P) or 70 dBc. The user remains responsible for "
      "meeting the rules",
      "ПРАВИЛО", "RULE")
      ->check(CLI::IsMember({"us", "itu"}));
  add("--drive", r.drive,
      "Какое подавление читают --min-kf2, --min-kf3 и цель kf2: Rin (KF-U, источник Rin; по "
      "умолчанию), 10Rin (KF-I, источник 10·Rin) или both (худшее из двух; по умолчанию со "
      "--spurious)",
      "Which suppression --min-kf2, --min-kf3 and the kf2 objective read: Rin (KF-U, source "
      "Rin; the default), 10Rin (KF-I, source 10*Rin) or both (the worse of the two; the default "
      "with --spurious)",
      "ИСТОЧНИК", "DRIVE")
      ->check(CLI::IsMember({"Rin", "10Rin", "both"}));
  add("--pa-h2", r.pa_h2,
      "Собственная 2-я гармоника усилителя относительно основной, дБн (не больше 0, например "
      "-20): контуру нужно правило + это значение; без него 0 дБн",
      "The amplifier's own 2nd harmonic relative to its fundamental, dBc (0 or below, e.g. "
      "-20): the network must give the rule plus this; 0 dBc when not given",
      "ДБН", "DBC");
  add("--pa-h3", r.pa_h3, "То же для 3-й гармоники, дБн", "The same for the 3rd harmonic, dBc",
      "ДБН", "DBC");
}

}  // namespace pinet::designer

#include "coil_options.h"

#include <cmath>

#include "pinet/coils.h"

namespace pinet::designer {

namespace {

// A number above 0 and at most `most`: finite, so that nothing unbounded
// reaches the windings.
CLI::Validator positive_up_to(double most, language lang) {
  const std::string limit = std::to_string(static_cast<long long>(most));
  const std::string description =
      lang == language::ru ? "больше 0, не больше " + limit : "above 0, at most " + limit;
  return CLI::Validator(
      [most, description](std::string& text) {
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        if (end == text.c_str() || *end != '\0' || !(v > 0) || !(v <= most)) return description;
        return std::string();
      },
      description);
}

std::string refusal(language lang, const char* ru, const char* en) {
  return lang == language::ru ? ru : en;
}

}  // namespace

void add_coil_options(option_adder& cli, coil_command_line& c) {
  const language lang = cli.lang();
  const bool ru = cli.ru();
  cli.add_option("--coil", c.coil,
                 ru ? "Намотка L1 и L2: air (однослойная без сердечника) или toroid (на кольце "
                      "--core); добавляет блок coils"
                    : "Wind L1 and L2: air (single-layer air core) or toroid (on the --core "
                      "ring); adds the coils block")
      ->type_name(ru ? "ВИД" : "KIND")
      ->check(CLI::IsMember({"air", "toroid"}));
  c.former_given = cli.add_option("--former-mm", c.former_mm,
                                  ru ? "Диаметр каркаса, мм (тогда длина следует из L)"
                                     : "Former diameter, mm (the length then follows from L)")
                       ->type_name(ru ? "ММ" : "MM")
                       ->check(positive_up_to(10000, lang));
  c.wire_given =
      cli.add_option("--wire-mm", c.wire_mm,
                     ru ? "Диаметр провода, мм (по умолчанию: наименьший проводник таблиц, "
                          "провод, затем трубка, чьи потери на площадь в пределе)"
                        : "Wire diameter, mm (default: the smallest conductor of the tables, wire "
                          "then tube, whose loss per area is within the limit)")
          ->type_name(ru ? "ММ" : "MM")
          ->check(positive_up_to(100, lang));
  c.shape_given = cli.add_option("--shape", c.shape,
                                 ru ? "Длина/диаметр намотки (по умолчанию 1)"
                                    : "Length/diameter of the winding (default 1)")
                      ->type_name("L/D")
                      ->check(positive_up_to(1000, lang));
  c.pitch_given = cli.add_option("--pitch-wires", c.pitch_wires,
                                 ru ? "Шаг намотки в диаметрах провода (по умолчанию 2)"
                                    : "Pitch of the winding in wire diameters (default 2)")
                      ->type_name(ru ? "ШАГ" : "P")
                      ->check(positive_up_to(1000, lang));
  c.turns_given = cli.add_option("--turns", c.turns,
                                 ru ? "Витки: any (любое число, до 0.01) или whole (целые, шаг "
                                      "подбирается под L)"
                                    : "Turns: any (any number, to 0.01) or whole (whole turns, "
                                      "the pitch adjusted to meet L)")
                      ->type_name(ru ? "ВИТКИ" : "TURNS")
                      ->check(CLI::IsMember({"any", "whole"}));
  // The cores are named in the help alone.
  std::string cores;
  for (const coil_core& core : cli.help_shown() ? coil_cores() : std::span<const coil_core>()) {
    if (!cores.empty()) cores.append(", ");
    cores.append(core.name);
  }
  c.core_given = cli.add_option("--core", c.core,
                                (ru ? "Кольцо для --coil toroid: "
                                    : "The ring of --coil "
                                      "toroid: ") +
                                    cores)
                     ->type_name(ru ? "ИМЯ" : "NAME");
  c.density_given =
      cli.add_option("--current-density", c.current_density,
                     ru ? "Плотность тока проводника на постоянном токе, А/мм², которой он "
                          "должен отвечать сверх предела потерь (по умолчанию нет; 2.82 - "
                          "700 круговых мил на ампер, таблица проводов ARRL Handbook)"
                        : "Current density at DC, A/mm^2, that the conductor must meet besides "
                          "the loss limit (default none; 2.82 is 700 circular mils per ampere, "
                          "the ARRL Handbook's copper wire table)")
          ->type_name(ru ? "А/ММ²" : "A/MM2")
          ->check(positive_up_to(1000, lang));
  c.loss_given =
      cli.add_option("--coil-loss-w-cm2", c.loss_w_cm2,
                     ru ? "Предел собственных потерь катушки на площадь поверхности проводника, "
                          "Вт/см² (по умолчанию 0.0534: правило Маклимана для охлаждения "
                          "воздухом, нагрев на 40 °C)"
                        : "Limit of the coil's own loss per area of its conductor's surface, "
                          "W/cm^2 (default 0.0534: McLyman's rule for cooling by free air, a "
                          "40 degree C rise)")
          ->type_name(ru ? "ВТ/СМ²" : "W/CM2")
          ->check(positive_up_to(100, lang));
  cli.add_option("--q0", c.q0,
                 ru ? "Q01 и Q02: given (заданы --q01, --q02) или estimated (оценка по самим "
                      "катушкам, итерации до неподвижной точки; только с --coil air)"
                    : "Q01 and Q02: given (by --q01, --q02) or estimated (from the coils "
                      "themselves, iterated to a fixed point; only with --coil air)")
      ->type_name("Q0")
      ->check(CLI::IsMember({"given", "estimated"}));
}

coil_reading read_coil_request(const coil_command_line& c, bool q01_q02_given, language lang) {
  const bool estimated = c.q0 == "estimated";
  const bool shaping = c.former_given->count() || c.wire_given->count() || c.shape_given->count() ||
                       c.pitch_given->count() || c.turns_given->count() || c.core_given->count() ||
                       c.density_given->count() || c.loss_given->count();
  if (c.coil.empty()) {
    if (estimated) {
      return {std::nullopt, refusal(lang, "--q0 estimated требует --coil air",
                                    "--q0 estimated needs --coil air")};
    }
    if (shaping) {
      return {std::nullopt, refusal(lang, "параметры намотки требуют --coil",
                                    "the winding's options need --coil")};
    }
    return {};
  }
  if (estimated && q01_q02_given) {
    return {std::nullopt,
            refusal(lang, "с --q0 estimated Q01 и Q02 оцениваются: --q01 и --q02 не задаются",
                    "with --q0 estimated, Q01 and Q02 are estimated: --q01 and --q02 are not "
                    "given")};
  }
  coils_request request;
  request.estimated_q = estimated;
  coil_options& o = request.options;
  if (c.coil == "toroid") {
    o.kind = coil_kind::toroid;
    if (estimated) {
      return {std::nullopt,
              refusal(lang, "--q0 estimated невозможно с --coil toroid: для колец нет оценки Q",
                      "--q0 estimated cannot go with --coil toroid: there is no Q estimate for "
                      "a toroid")};
    }
    if (c.former_given->count() || c.shape_given->count() || c.pitch_given->count()) {
      return {std::nullopt, refusal(lang, "--former-mm, --shape и --pitch-wires - для --coil air",
                                    "--former-mm, --shape and --pitch-wires are for --coil air")};
    }
    if (!find_coil_core(c.core)) {
      std::string cores;
      for (const coil_core& core : coil_cores()) cores.append(" ").append(core.name);
      std::string text = lang == language::ru ? "--coil toroid требует --core из:"
                                              : "--coil toroid needs a --core of:";
      return {std::nullopt, text.append(cores)};
    }
    o.core = find_coil_core(c.core)->name;
  } else if (c.core_given->count()) {
    return {std::nullopt,
            refusal(lang, "--core - для --coil toroid", "--core is for --coil toroid")};
  }
  if (c.former_given->count()) o.former_diameter = c.former_mm / 1000;
  if (c.wire_given->count()) o.wire_diameter = c.wire_mm / 1000;
  if (c.shape_given->count()) o.shape = c.shape;
  if (c.pitch_given->count()) o.pitch_wires = c.pitch_wires;
  if (c.density_given->count()) o.current_density = c.current_density * 1e6;
  if (c.loss_given->count()) o.loss_per_area = c.loss_w_cm2 * 1e4;
  o.turns = c.turns == "whole" ? turns_rule::whole : turns_rule::any;
  if (o.former_diameter && o.shape && o.pitch_wires) {
    return {std::nullopt,
            refusal(lang,
                    "--former-mm, --shape и --pitch-wires вместе: L нечем подогнать, задайте два "
                    "из трех",
                    "--former-mm, --shape and --pitch-wires together leave nothing free to meet "
                    "L: give two of the three")};
  }
  if (o.former_diameter && o.shape && o.turns == turns_rule::whole) {
    return {std::nullopt,
            refusal(lang, "--former-mm и --shape с --turns whole: L нечем подогнать",
                    "--former-mm and --shape with --turns whole leave nothing free to meet L")};
  }
  return {request, {}};
}

std::string coil_help(language lang) {
  if (lang == language::ru) {
    return "Катушки (--coil): индуктивность - токовый слой с коэффициентом Нагаоки (точно, "
           "эллиптические интегралы) и поправки Розы на круглый провод в высокочастотной форме; "
           "проводник - наименьший из провода (IEC 60317, до 6.3 мм) и затем медной трубки "
           "(EN 1057, ASTM B280), чьи собственные потери I²R_ac на площадь поверхности не выше "
           "--coil-loss-w-cm2 (правило Маклимана, нагрев на 40 °C); катушка, которую не "
           "намотать, - null с предупреждением; Q - по сопротивлению провода с "
           "коэффициентом близости Медхерста (Wireless Engineer, 1947), точность оценки около "
           "±20 % для провода толще 10 скин-слоев; собственная емкость - формула Медхерста. "
           "Кольца: AL и размеры по каталогам Micrometals/Amidon (±10 % AL), предел индукции - "
           "таблица Amidon.";
  }
  return "Coils (--coil): the inductance is the current sheet with Nagaoka's coefficient "
         "(exact, by elliptic integrals) less Rosa's round-wire corrections in their "
         "high-frequency form; the conductor is the smallest of the wire table (IEC 60317, to "
         "6.3 mm), then of copper tubing (EN 1057, ASTM B280), whose own loss I^2 R_ac per "
         "area of its surface is within --coil-loss-w-cm2 (McLyman's rule, a 40 degree C "
         "rise); a coil that cannot be wound is null, with a warning; Q "
         "comes from the wire's resistance times Medhurst's proximity factor (Wireless "
         "Engineer, 1947), an estimate good to about +-20 % for wire over 10 skin depths thick; "
         "the self-capacitance is Medhurst's formula. Toroids: AL and sizes from the "
         "Micrometals/Amidon catalogues (AL +-10 %), the flux limit from Amidon's table.";
}

}  // namespace pinet::designer

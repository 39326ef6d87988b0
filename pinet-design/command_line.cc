#include "command_line.h"

#include <CLI/CLI.hpp>
#include <array>
#include <string_view>

#include "coil_options.h"
#include "help_format.h"
#include "messages.h"
#include "option_adder.h"
#include "pinet/ordered_pool.h"
#include "pinet/version.h"
#include "run_designs.h"

namespace pinet::designer {

namespace {

// The language asked for, looked up before parsing so that the help comes
// in it too; anything unreadable is left to the parser to refuse.
language language_in(int argc, const char* const* argv, language unless_asked) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::string_view value;
    if (arg == "--lang" && i + 1 < argc) value = argv[i + 1];
    if (arg.starts_with("--lang=")) value = arg.substr(7);
    if (value == "en") return language::en;
    if (value == "ru") return language::ru;
  }
  return unless_asked;
}

output_format format_named(const std::string& name) {
  if (name == "csv") return output_format::csv;
  if (name == "json") return output_format::json;
  if (name == "jsonl") return output_format::jsonl;
  return output_format::table;
}

// What the parse reads, and the options that tell whether a value was given.
struct readings {
  command_line cl;
  std::string format = "table";
  std::string lang_name;
  coil_command_line coils;
  std::array<CLI::Option*, kOptionCount> given{};
};

// Every option, in the order of the help.
void add_options(option_adder& cli, readings& r, bool optimising) {
  CLI::App& app = cli.app();
  const language lang = cli.lang();
  const bool ru = cli.ru();
  app.set_version_flag("--version", std::string(kVersion),
                       ru ? "Показать версию и выйти" : "Show the version and exit");
  app.set_help_flag("-h,--help", ru ? "Показать эту справку и выйти" : "Show this help and exit");

  command_line& cl = r.cl;
  for (int i = 0; i < kOptionCount; ++i) {
    const quantity q = kOptionQuantities[i];
    // Q01 and Q02 may come from the coils (--q0 estimated): checked after
    // the parse.
    const bool chosen = optimising && (q == quantity::Qn1 || q == quantity::Qn2);
    const bool required = q != quantity::Q01 && q != quantity::Q02 && !chosen;
    const std::string help = cli.help_shown() ? option_help(q, lang) : std::string();
    r.given[i] = cli.add_option(option_name(q), cl.values[i], help, required)
                     ->type_name(ru ? "ЗНАЧЕНИЯ" : "VALUES");
  }
  cli.add_option("--format", r.format,
                 ru ? "Вид вывода: table (по умолчанию), csv, json или jsonl"
                    : "Output format: table (the default), csv, json or jsonl")
      ->type_name(ru ? "ВИД" : "FORMAT")
      ->check(CLI::IsMember({"table", "csv", "json", "jsonl"}));
  cli.add_option("--lang", r.lang_name,
                 ru ? "Язык всего вывода: ru или en. Без --lang — язык окружения: первая заданная "
                      "из LC_ALL, LC_MESSAGES, LANG; ru... — русский, иначе английский (в Windows "
                      "— язык интерфейса пользователя)"
                    : "Language of all output: ru or en. Without --lang, the environment's: the "
                      "first set of LC_ALL, LC_MESSAGES, LANG; ru... gives Russian, anything else "
                      "English (on Windows, the user's interface language)")
      ->type_name(ru ? "ЯЗЫК" : "LANG")
      ->check(CLI::IsMember({"ru", "en"}));
  cli.add_flag("--skip-invalid", cl.skip_invalid,
               ru ? "Пропускать сочетания вне пределов (с сообщением) вместо отказа"
                  : "Skip the combinations outside the limits (with a message) instead of "
                    "refusing the run");

  // Without --threads, one per core, counted after the parse.
  cli.add_option("--threads", cl.threads,
                 ru ? "Число потоков для многих расчетов (по умолчанию: по числу ядер)"
                    : "Threads for a run of many designs (the default: one per core)")
      ->type_name(ru ? "ЧИСЛО" : "N")
      ->check(CLI::Range(1u, 256u).description(ru ? "от 1 до 256" : "1 to 256"));

  cli.add_option("--spice", cl.spice,
                 ru ? "Записать в ФАЙЛ схему для ngspice (нужен ровно один расчет)"
                    : "Write an ngspice netlist to FILE (needs exactly one design)")
      ->type_name(ru ? "ФАЙЛ" : "FILE");
  cli.add_option("--touchstone", cl.touchstone,
                 ru ? "Записать в ФАЙЛ S-параметры Touchstone 1.1 (.s2p; нужен ровно один расчет)"
                    : "Write Touchstone 1.1 S-parameters (.s2p) to FILE (needs exactly one design)")
      ->type_name(ru ? "ФАЙЛ" : "FILE");
  cli.add_option("--sweep-csv", cl.sweep_csv,
                 ru ? "Записать в ФАЙЛ частотные характеристики, CSV (нужен ровно один расчет)"
                    : "Write the frequency response to FILE as CSV (needs exactly one design)")
      ->type_name(ru ? "ФАЙЛ" : "FILE");
  cli.add_option("--sweep", cl.sweep,
                 ru ? "Частоты выгрузок, МГц: НАЧАЛО:КОНЕЦ:ТОЧЕК, линейно (по умолчанию от 0.1 F "
                      "до 3.5 F с шагом 0.001 F, 3401 точка, F — 901-я; в схеме ngspice только "
                      "если задано)"
                    : "Frequencies of the exports, MHz: START:STOP:POINTS, linear (default 0.1 F "
                      "to 3.5 F in steps of 0.001 F, 3401 points, F the 901st; in the ngspice "
                      "netlist only when given)")
      ->type_name(ru ? "НАЧАЛО:КОНЕЦ:ТОЧЕК" : "START:STOP:POINTS");
  cli.add_option("--z0", cl.z0,
                 ru ? "Опорное сопротивление обоих портов файла Touchstone, Ом (по умолчанию 50)"
                    : "Reference resistance of both ports of the Touchstone file, ohm (default 50)")
      ->type_name(ru ? "ОМ" : "OHM");

  add_optimise_options(cli, cl.optimise);
  add_parts_options(cli, cl.parts);
  add_coil_options(cli, r.coils);
}

// The help of every option, whatever else the command line holds: a
// reading that adds them all, with their texts.
int write_help(const CLI::CallForHelp& e, language lang, bool optimising, std::ostream& out,
               std::ostream& err) {
  CLI::App app(lang == language::ru
                   ? "Расчет ПL-контура без диалога: все сочетания заданных значений."
                   : "Designs of the Pi-L network without a dialogue: every combination of the "
                     "values given.",
               "pinet-design");
  use_help_format(app, lang);
  option_adder cli(app, lang);
  readings unused;
  add_options(cli, unused, optimising);
  app.footer(values_help(lang) + "\n\n" + coil_help(lang));
  return app.exit(e, out, err);
}

}  // namespace

command_line_outcome read_command_line(int argc, const char* const* argv, std::ostream& out,
                                       std::ostream& err, language unless_asked) {
  const language lang = language_in(argc, argv, unless_asked);
  const bool ru = lang == language::ru;
  // The optimiser chooses the loaded Qs; they may still be narrowed.
  const bool optimising = optimise_in(argc, argv);
  CLI::App app("", "pinet-design");
  option_adder cli(app, lang, argc, argv);
  readings r;
  add_options(cli, r, optimising);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return {std::nullopt, write_help(e, lang, optimising, out, err)};
  } catch (const CLI::ParseError& e) {
    // Version exits 0; every error of the command line exits 2.
    const int status = app.exit(e, out, err);
    return {std::nullopt, status == 0 ? 0 : 2};
  }
  command_line& cl = r.cl;
  if (cli.count("--threads") == 0) cl.threads = default_thread_count();
  cl.optimise.asked = cli.count("--optimise") > 0;
  bool q0_given = false;
  for (int i = 0; i < kOptionCount; ++i) {
    const quantity q = kOptionQuantities[i];
    if (q == quantity::Q01 || q == quantity::Q02) q0_given = q0_given || r.given[i]->count() > 0;
  }
  const coil_reading reading = read_coil_request(r.coils, q0_given, lang);
  if (!reading.refusal.empty()) {
    err << reading.refusal << "\n";
    return {std::nullopt, 2};
  }
  cl.blocks.coils = reading.request;
  const bool estimated = cl.blocks.coils && cl.blocks.coils->estimated_q;
  for (int i = 0; i < kOptionCount; ++i) {
    const quantity q = kOptionQuantities[i];
    if (q != quantity::Q01 && q != quantity::Q02) continue;
    if (estimated) {
      cl.values[i] = "200";  // where the iteration starts; the coils give the Q used
    } else if (r.given[i]->count() == 0) {
      err << option_name(q)
          << (ru ? ": обязателен (или --q0 estimated с --coil air)"
                 : " is required (or --q0 estimated with --coil air)")
          << "\n";
      return {std::nullopt, 2};
    }
  }
  cl.format = format_named(r.format);
  if (!read_parts_request(cl.parts, cl.lang, err, cl.blocks)) return {std::nullopt, 2};
  cl.lang = r.lang_name.empty() ? unless_asked : r.lang_name == "en" ? language::en : language::ru;
  return {std::move(cl), 0};
}

}  // namespace pinet::designer

#include "program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "pinet/limits.h"
#include "pinet/version.h"
#include "program_run.h"
#include "support/text_lines.h"
#include "text_width.h"

namespace pinet::designer {
namespace {

using in_process::run_output;

// Runs the program on the words of a command line.
run_output run(const std::string& command_line, bool terminal = false) {
  return in_process::run_words(in_process::words_of(command_line), terminal);
}

using pinet::testing::lines_of;

// One design inside the limits; each case below replaces some of it.
const std::string kValid =
    " --rin 2000 --rload 50 --qn1 12 --qn2 3 --q01 200 --q02 200 --pin 100 --lang en";

TEST(Program, RefusedCommandLinesWriteNothingToStandardOutput) {
  struct Case {
    std::string args;
    std::string message;  // a part of standard error
  };
  const Case cases[] = {
      // Each limit of the dialogue's box.
      {"--freq 0.09" + kValid, "design 1: --freq 0.09: must be at least 0.1 MHz"},
      {"--freq 60.001" + kValid, "design 1: --freq 60.001: must be at most 60 MHz"},
      {"--freq 7 --rin 0.05 --rload 0.1 --qn1 12 --qn2 3 --q01 200 --q02 200 --pin 100 --lang en",
       "--rin 0.05: must be at least 0.1 ohm"},
      {"--freq 7 --rin 100001 --rload 50 --qn1 12 --qn2 3 --q01 200 --q02 200 --pin 100 --lang en",
       "--rin 100001: must be at most 100000 ohm"},
      {"--freq 7 --rin 2000 --rload 0.09 --qn1 12 --qn2 3 --q01 200 --q02 200 --pin 100 --lang en",
       "--rload 0.09: must be at least 0.1 ohm"},
      {"--freq 7 --rin 100000 --rload 100001 --qn1 12 --qn2 3 --q01 200 --q02 200 --pin 100 "
       "--lang en",
       "--rload 100001: must be at most 100000 ohm"},
      {"--freq 7 --rin 2000 --rload 50 --qn1 4.9 --qn2 3 --q01 200 --q02 200 --pin 100 --lang en",
       "--qn1 4.9: must be above 4.9"},
      {"--freq 7 --rin 2000 --rload 50 --qn1 35.2 --qn2 3 --q01 200 --q02 200 --pin 100 --lang en",
       "--qn1 35.2: must be at most 35.1"},
      {"--freq 7 --rin 2000 --rload 50 --qn1 12 --qn2 0.95 --q01 200 --q02 200 --pin 100 --lang en",
       "--qn2 0.95: must be above 0.95"},
      {"--freq 7 --rin 2000 --rload 50 --qn1 12 --qn2 3 --q01 25 --q02 200 --pin 100 --lang en",
       "--q01 25: must be above 25"},
      {"--freq 7 --rin 2000 --rload 50 --qn1 12 --qn2 3 --q01 1000.2 --q02 200 --pin 100 --lang en",
       "--q01 1000.2: must be at most 1000.1"},
      {"--freq 7 --rin 2000 --rload 50 --qn1 12 --qn2 3 --q01 200 --q02 25 --pin 100 --lang en",
       "--q02 25: must be above 25"},
      {"--freq 7 --rin 2000 --rload 50 --qn1 12 --qn2 3 --q01 200 --q02 1001 --pin 100 --lang en",
       "--q02 1001: must be at most 1000.1"},
      {"--freq 7 --rin 2000 --rload 50 --qn1 12 --qn2 3 --q01 200 --q02 200 --pin 0.5 --lang en",
       "--pin 0.5: must be at least 1 W"},
      {"--freq 7 --rin 2000 --rload 50 --qn1 12 --qn2 3 --q01 200 --q02 200 --pin 25001 --lang en",
       "--pin 25001: must be at most 25000 W"},
      // The cross conditions, the two restarts of the dialogue among them.
      {"--freq 7 --rin 2000 --rload 1950 --qn1 12 --qn2 3 --q01 200 --q02 200 --pin 100 --lang en",
       "--rload 1950: must be at most 0.95 × Rin = 1900 ohm (too small a ratio Rin/Rload)"},
      {"--freq 7 --rin 100 --rload 50 --qn1 12 --qn2 1 --q01 200 --q02 200 --pin 100 --lang en",
       "--rin 100 --rload 50: Qn2max = sqrt(Rin/Rload - 1) - 0.01 = 0.99: must be at least 1.205 "
       "(the loaded Q of the L section would be too small)"},
      {"--freq 7 --rin 2000 --rload 50 --qn1 12 --qn2 6.3 --q01 200 --q02 200 --pin 100 --lang en",
       "--qn2 6.3: must be below Qn2max = 6.2349979984"},
      {"--freq 7 --rin 100000 --rload 0.1 --qn1 12 --qn2 950 --q01 200 --q02 1000 --pin 100 "
       "--lang en",
       "--qn2 950: 1.1 × Qn2 = 1045: must be at most 1000.1"},
      {"--freq 7 --rin 2000 --rload 50 --qn1 30 --qn2 3 --q01 32 --q02 200 --pin 100 --lang en",
       "--q01 32: must be at least 1.1 × Qn1 = 33"},
      {"--freq 7 --rin 100000 --rload 50 --qn1 12 --qn2 30 --q01 200 --q02 32 --pin 100 --lang en",
       "--q02 32: must be at least 1.1 × Qn2 = 33"},
      // Numbers that cannot be read.
      {"--freq 7" + kValid + " --qn1 abc", "--qn1"},
      {"--freq abc" + kValid, "--freq: not a number: \"abc\""},
      {"--freq 7,,8" + kValid, "--freq: not a number: \"\""},
      {"--freq 7.1.2" + kValid, "--freq: not a number: \"7.1.2\""},
      {"--freq 1:2" + kValid, "--freq: a range is START:STOP:STEP: \"1:2\""},
      {"--freq 2:1:0.5" + kValid, "--freq: the STOP of a range is below its START"},
      {"--freq 1:2:0" + kValid, "--freq: the STEP of a range must be above 0"},
      {"--freq 1,2:3:1" + kValid, "--freq: a range cannot be in a list"},
      // The command line itself.
      {"--freq 7 --bogus 1" + kValid, "--bogus"},
      {kValid, "--freq is required"},
      {"--freq 7 --freq 8" + kValid, "--freq"},
      {"--freq 7 --format xml" + kValid, "--format"},
      {"--freq 7 --lang de --rin 2000 --rload 50 --qn1 12 --qn2 3 --q01 200 --q02 200 --pin 100",
       "--lang"},
      {"--freq 7 extra" + kValid, "extra"},
      // Too many designs, before any is made or checked.
      {"--freq 1:1000001:1" + kValid, "1000001 designs asked for; one run makes at most 1000000"},
      {"--freq 1:1000001:1 --rin 1000:2000:500" + kValid.substr(kValid.find(" --rload")),
       "3000003 designs asked for; one run makes at most 1000000"},
      {"--freq 0:1e300:1e-300" + kValid, "more than 1e308 designs asked for"},
      {"--freq 1:1001:1 --rin 1:1000:1 --rload 50 --qn1 12 --qn2 3 --q01 200 --q02 200 --pin 100 "
       "--lang en",
       "1001000 designs asked for; one run makes at most 1000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const run_output r = run(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

// Rload above Rin leaves Qn2max without a value: the refusal names the
// ratio, and none of the limits that would read Qn2max.
TEST(Program, RloadAboveRinNamesTheRatioAlone) {
  const std::string args =
      "--freq 7 --rin 50 --rload 100 --qn1 10 --qn2 2 --q01 200 --q02 200 "
      "--pin 100 --lang ";
  const run_output en = run(args + "en");
  EXPECT_EQ(en.status, 2);
  EXPECT_EQ(en.err,
            "design 1: --rload 100: must be at most 0.95 × Rin = 47.5 ohm (too small a ratio "
            "Rin/Rload)\n");
  EXPECT_EQ(run(args + "ru").err,
            "расчет 1: --rload 100: должно быть не больше 0.95 × Rin = 47.5 Ом (мало отношение "
            "Rвх./Rвых.)\n");
}

// A count or a wire gauge is whole: JSON and CSV write "4169", not "4169.0".
TEST(Program, WholeNumbersAreWrittenWhole) {
  struct Case {
    std::string args;
    std::vector<std::string> keys;  // dotted, as the CSV's columns
  };
  const Case cases[] = {
      {"--freq 7 --rin 2000 --rload 50 --q01 200 --q02 200 --pin 100 --optimise loss",
       {"optimum.evaluations"}},
      {"--freq 7 --rin 2000 --rload 50 --qn1 12 --qn2 3 --pin 100 --coil air --q0 estimated",
       {"coils.L1.wire_awg", "coils.L2.wire_awg", "coils.iterations"}},
  };
  for (const Case& c : cases) {
    const json j = json::parse(run(c.args + " --format json").out).at(0);
    const std::vector<std::string> csv = lines_of(run(c.args + " --format csv").out);
    ASSERT_EQ(csv.size(), 2u);
    std::map<std::string, std::string> cells;
    std::istringstream names(csv[0]), values(csv[1]);
    for (std::string name, value;
         std::getline(names, name, ',') && std::getline(values, value, ',');) {
      cells[name] = value;
    }
    for (const std::string& key : c.keys) {
      SCOPED_TRACE(key);
      std::string pointer = "/" + key;
      std::replace(pointer.begin(), pointer.end(), '.', '/');
      const json& value = j.at(json::json_pointer(pointer));
      EXPECT_TRUE(value.is_number_integer() && value.get<int>() > 0) << value;
      EXPECT_EQ(cells.at(key), value.dump());
    }
  }
}

// Without --lang, the environment's language, in every output; --lang wins.
TEST(Program, LanguageOfTheEnvironmentUnlessAsked) {
  const std::vector<std::string> words = in_process::words_of(
      "--freq 70 --rin 2000 --rload 50 --qn1 12 --qn2 3 --q01 200 --q02 200 --pin 100");
  auto with = [&](const std::string& more, language unless_asked) {
    std::vector<std::string> all = words;
    for (const std::string& w : in_process::words_of(more)) {
      if (w != "pinet-design") all.push_back(w);
    }
    return in_process::run_words(all, false, unless_asked);
  };
  const std::string ru = "расчет 1: --freq 70: должно быть не больше 60 МГц\n";
  const std::string en = "design 1: --freq 70: must be at most 60 MHz\n";
  EXPECT_EQ(with("", language::ru).err, ru);
  EXPECT_EQ(with("", language::en).err, en);
  EXPECT_EQ(with("--lang en", language::ru).err, en);
  EXPECT_EQ(with("--lang ru", language::en).err, ru);
  // The help and the table too.
  EXPECT_TRUE(in_process::run_words({"pinet-design", "--help"}, false, language::ru)
                  .out.starts_with("Расчет ПL-контура"));
  const std::vector<std::string> one = in_process::words_of(
      "--freq 7 --rin 2000 --rload 50 --qn1 12 --qn2 3 --q01 200 --q02 200 --pin 100");
  EXPECT_TRUE(in_process::run_words(one, false, language::ru).out.starts_with("Исходные данные:"));
  EXPECT_TRUE(in_process::run_words(one, false, language::en).out.starts_with("Inputs:"));
}

// The help's own words in Russian, and its columns lined up by characters
// with Cyrillic argument names.
TEST(Program, HelpInRussianLinesUp) {
  const run_output r = run("--help --lang ru");
  EXPECT_EQ(r.status, 0);
  for (const char* word : {"Запуск: pinet-design [ПАРАМЕТРЫ]", "\nПараметры:\n", "ОБЯЗАТЕЛЬНО"}) {
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
  }
  for (const char* word : {"Usage", "OPTIONS", "REQUIRED", "TEXT", "UINT"}) {
    EXPECT_EQ(r.out.find(word), std::string::npos) << word;
  }
  // Every description that shares a line with its option starts in one
  // column, counted in characters.
  std::size_t described = 0;
  for (const std::string& line : lines_of(r.out)) {
    if (!line.starts_with("  -")) continue;
    const std::size_t gap = line.find("  ", 2);
    if (gap == std::string::npos) continue;
    const std::size_t at = line.find_first_not_of(' ', gap);
    EXPECT_EQ(display_width(std::string_view(line).substr(0, at)), 30u) << line;
    ++described;
  }
  EXPECT_GE(described, 5u);
}

// A million designs is not too many: these are checked, and refused for
// their limits instead.
TEST(Program, AMillionDesignsAreChecked) {
  const run_output r =
      run("--freq 100:1099:1 --rin 1001:2000:1 --rload 50 --qn1 12 --qn2 3 --q01 200 --q02 200 "
          "--pin 100 --lang en");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("and 999990 more designs outside the limits"), std::string::npos);
}

TEST(Program, TenLinesThenACount) {
  const run_output r = run("--freq 61:75:1" + kValid);
  const std::vector<std::string> lines = lines_of(r.err);
  ASSERT_EQ(lines.size(), 11u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(lines[i].starts_with("design " + std::to_string(i + 1) + ": --freq " +
                                     std::to_string(61 + i) + ": "))
        << lines[i];
  }
  EXPECT_EQ(lines[10], "and 5 more designs outside the limits");
}

TEST(Program, SkipInvalidKeepsTheOthersInOrder) {
  const run_output r = run("--freq 7,70,14,0.05 --format jsonl --skip-invalid" + kValid);
  EXPECT_EQ(r.status, 0);
  const std::vector<std::string> err = lines_of(r.err);
  ASSERT_EQ(err.size(), 3u);
  EXPECT_TRUE(err[0].starts_with("design 2: --freq 70: must be at most 60 MHz"));
  EXPECT_TRUE(err[1].starts_with("design 4: --freq 0.05: must be at least 0.1 MHz"));
  EXPECT_EQ(err[2], "skipped 2 of 4 designs outside the limits");
  const std::vector<std::string> out = lines_of(r.out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(out[0])["inputs"]["Rin_ohm"], 2000);
  EXPECT_EQ(nlohmann::json::parse(out[0])["inputs"]["F_MHz"], 7);
  EXPECT_EQ(nlohmann::json::parse(out[1])["inputs"]["F_MHz"], 14);

  const run_output none = run("--freq 70,80 --skip-invalid" + kValid);
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.out, "");
  EXPECT_NE(none.err.find("no design lies within the limits"), std::string::npos);
}

TEST(Program, FormatsHoldTheSameDesigns) {
  const std::string designs = "--freq 3.6,7.1 --qn1 10,12" + kValid.substr(kValid.find(" --qn2"));
  const std::string with_rin = designs + " --rin 2000 --rload 50";
  const run_output json_run = run(with_rin + " --format json");
  const run_output jsonl = run(with_rin + " --format jsonl");
  const run_output csv = run(with_rin + " --format csv");
  ASSERT_EQ(json_run.status, 0);
  const nlohmann::json array = nlohmann::json::parse(json_run.out);
  const std::vector<std::string> lines = lines_of(jsonl.out);
  ASSERT_EQ(array.size(), 4u);
  ASSERT_EQ(lines.size(), 4u);
  const double order[4][2] = {{3.6, 10}, {7.1, 10}, {3.6, 12}, {7.1, 12}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(array[i], nlohmann::json::parse(lines[i]));
    EXPECT_NEAR(array[i]["inputs"]["F_MHz"].get<double>(), order[i][0], 1e-12);
    EXPECT_EQ(array[i]["inputs"]["Qn1"].get<double>(), order[i][1]);
  }
  EXPECT_EQ(lines_of(csv.out).size(), 5u);  // the header and four rows
  EXPECT_EQ(json_run.err + jsonl.err + csv.err, "");
}

TEST(Program, TableOneDesignAsAListSeveralAsAChart) {
  EXPECT_TRUE(run("--freq 7" + kValid).out.starts_with("Inputs:\n"));
  const run_output chart = run("--freq 1:7:1" + kValid);
  EXPECT_TRUE(chart.out.starts_with("Design #"));
  // Blocks of six designs.
  std::size_t blocks = 0;
  for (const std::string& line : lines_of(chart.out)) blocks += line.starts_with("Design #");
  EXPECT_EQ(blocks, 2u);
}

TEST(Program, HelpListsEveryOptionWithItsLimits) {
  const run_output r = run("--help --lang en");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  for (const char* option : {"--freq", "--rin", "--rload", "--qn1", "--qn2", "--q01", "--q02",
                             "--pin", "--format", "--lang", "--skip-invalid", "--version"}) {
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
  }
  // Every rule of the dialogue's box, its bound in the option's unit.
  for (const input_limit& rule : input_limits(rule_scope::dialogue)) {
    const double bound = rule.subject == quantity::F ? rule.value / 1000000 : rule.value;
    char text[32];
    std::snprintf(text, sizeof text, "%.12g", bound);
    const std::string subject(quantity_name(rule.subject));
    EXPECT_NE(r.out.find(subject), std::string::npos) << subject;
    EXPECT_NE(r.out.find(text), std::string::npos) << text;
  }
  EXPECT_NE(r.out.find("Q01 at least 1.1 × Qn1"), std::string::npos);
  EXPECT_NE(r.out.find("F at most 60 MHz"), std::string::npos);
  EXPECT_EQ(run("--help").status, 0);
}

// A parse adds only the options its arguments name: the help still lists
// every one of every group, the same whatever else the command line holds.
TEST(Program, HelpIsWholeWhateverElseIsGiven) {
  const run_output alone = run("--help --lang en");
  ASSERT_EQ(alone.status, 0);
  for (const char* option :
       {"--threads", "--spice", "--touchstone", "--sweep-csv", "--sweep ", "--z0", "--optimise",
        "--min-kf2", "--pa-h3", "--standard", "--pick", "--c1-pF", "--l2-uH", "--retune-band",
        "--mismatch", "--coil", "--former-mm", "--current-density", "--coil-loss-w-cm2", "--core",
        "--q0 ",
        // The cores and the footers, written for the help alone.
        "T-200-2", "Each value: one number", "Coils (--coil)"}) {
    EXPECT_NE(alone.out.find(option), std::string::npos) << option;
  }
  for (const char* words : {"--lang en --freq 7 --coil air --help", "--standard E12 -h --lang=en",
                            "--lang en --bogus --help", "--help --lang en --spice x.cir"}) {
    const run_output r = run(words);
    EXPECT_EQ(r.status, 0) << words;
    EXPECT_EQ(r.out, alone.out) << words;
    EXPECT_EQ(r.err, "") << words;
  }
}

// Each option reads the same as "--name value" and "--name=value".
TEST(Program, OptionsReadAsTwoWordsOrOne) {
  const std::string design = "--freq 7" + kValid;
  const run_output plain = run(design);
  ASSERT_EQ(plain.status, 0);
  const struct {
    const char* words;
    const char* joined;
  } cases[] = {
      {"--format csv --threads 2", "--format=csv --threads=2"},
      {"--standard E12 --pick pair --mismatch 2 --retune-band 6.9:7.3",
       "--standard=E12 --pick=pair --mismatch=2 --retune-band=6.9:7.3"},
      {"--c1-pF 100 --l2-uH 3.3", "--c1-pF=100 --l2-uH=3.3"},
      {"--coil air --former-mm 40 --turns whole --current-density 3",
       "--coil=air --former-mm=40 --turns=whole --current-density=3"},
      {"--coil toroid --core T-200-2", "--coil=toroid --core=T-200-2"},
  };
  for (const auto& c : cases) {
    const run_output words = run(design + " " + c.words);
    EXPECT_EQ(words.status, 0) << c.words << ": " << words.err;
    EXPECT_NE(words.out, plain.out) << c.words;
    EXPECT_EQ(run(design + " " + c.joined).out, words.out) << c.joined;
  }
}

TEST(Program, Version) {
  const run_output r = run("--version");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string(kVersion) + "\n");
}

// The bar shows on a terminal for a run of more than 300 designs only.
TEST(Program, ProgressBarOnATerminalForLongRuns) {
  const std::string designs =
      "--freq 0.1 --rin 2000 --rload 50 --qn1 12 --qn2 3 --q01 200 --q02 200 --format jsonl "
      "--lang en --pin ";
  const run_output long_run = run(designs + "1:301:1", true);
  EXPECT_EQ(long_run.status, 0);
  EXPECT_NE(long_run.err.find("] 100%  301/301"), std::string::npos);
  EXPECT_EQ(lines_of(long_run.out).size(), 301u);
  EXPECT_EQ(run(designs + "1:300:1", true).err, "");
  EXPECT_EQ(run(designs + "1:301:1", false).err, "");
}

}  // namespace
}  // namespace pinet::designer

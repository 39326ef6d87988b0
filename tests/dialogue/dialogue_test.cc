// Whole dialogues against a scripted console: the prompts, the limits, the
// restarts and the menu, as the user sees them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "dialogue/main_loop.h"
#include "pinet/version.h"
#include "support/fake_console.h"

namespace pinet {
namespace {

using pinet_test::scripted_console;

const std::string kTitle = "<clear> Расчет ПL-контура (версия " + std::string(kVersion) +
                           ")\n --------------------------------\n\n";
const std::string kF = " Частота в Мгц : ";
const std::string kRin = " Входное сопротивление, Ом : ";
const std::string kRload = " Сопротивление нагрузки, Ом: ";
const std::string kQn1 = " Нагруженная добротность Qn1 (5-35): ";
const std::string kQn2 = " Нагруженная добротность Qn2 (1.0 - 4.34): ";  // Rin 1000, Rload 50
const std::string kQ01 = " Холостая добротность катушки L1 : ";
const std::string kQ02 = " Холостая добротность катушки L2 : ";
const std::string kPin = " Входная мощность, Вт: ";
const std::string kMenuPrompt = "  Сделайте выбор или нажмите 5 для выхода ...  ";
const std::string kMenu =
    "\n"
    "  1. Изменить частоту?\n"
    "  2. Изменить нагруженную добротность?\n"
    "  3. Записать результаты в файл?\n"
    "  4. Выполнить новый расчет?\n"
    "\n" +
    kMenuPrompt;
const std::string kBadInput = "  Введен неверный символ, введите повторно...\n";
const std::string kRestartR1 =
    "\n"
    " Мало отношение Rвх./Rвых., начните заново \n"
    "\n"
    " Пауза 7 секунд...\n"
    "<pause 7>";
const std::string kRestartR2 =
    "\n"
    " При таком отношении входного и выходного сопротивлений\n"
    " добротность второго контура получается слишком мала\n"
    " задайте другие параметры\n"
    "\n"
    " Пауза 7 секунд...\n"
    "<pause 7>";
const std::string kInputEnded = "\n Ввод закончился, расчет прерван.\n";

using lines = std::vector<std::string>;

// F 7,1 MHz, Rin 1000, Rload 50, Qn1 10, Qn2 3, Q01 200, Q02 200, Pin 100.
const lines kDesign = {"7,1", "1000", "50", "10", "3", "200", "200", "100"};

lines operator+(lines a, const lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct run_result {
  int status;
  std::vector<std::string> screens;  // what was shown before each reading
  std::string tail;                  // what was shown after the last one
  int unflushed_waits;
  int foreign_clears;  // clears sent elsewhere than the console's output
};

std::string report_path() {
  return ::testing::TempDir() + "pinet_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
}

run_result run(const lines& typed, const std::string& report = report_path()) {
  std::string text;
  for (const std::string& l : typed) text += l + "\n";
  scripted_console sc(text);
  const int status = run_main_loop(sc.get(), report);
  return {status, sc.screens(), sc.tail(), sc.sys().unflushed_waits(), sc.sys().foreign_clears()};
}

// The block of inputs and the block of results of a results screen.
std::string inputs_block(const std::string& screen) {
  const std::size_t begin = screen.find(" Исходные данные:");
  return screen.substr(begin, screen.find(" Результаты расчета:") - begin);
}
std::string results_block(const std::string& screen) {
  return screen.substr(screen.find(" Результаты расчета:"));
}

std::string text_of(const lines& typed) {
  std::string text;
  for (const std::string& l : typed) text += "\"" + l + "\" ";
  return text;
}

TEST(dialogue, whole_run_shows_every_prompt_and_ends_with_status_0) {
  const run_result r = run(kDesign + lines{"5"});
  EXPECT_EQ(r.status, kExitDone);
  const std::vector<std::string> expected = {kTitle + kF, kRin, kRload, kQn1,
                                             kQn2,        kQ01, kQ02,   kPin};
  ASSERT_EQ(r.screens.size(), 9u);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(r.screens[i], expected[i]) << i;
  const std::string& results = r.screens[8];
  EXPECT_TRUE(results.starts_with("<clear> Исходные данные:\n")) << results;
  EXPECT_EQ(inputs_block(results),
            " Исходные данные:\n"
            " -----------------------------------\n"
            " F, Мгц \t\t=      7.100\n"
            " Qn1\t\t\t=     10.000\n"
            " Qn2\t\t\t=      3.000\n"
            " Q01\t\t\t=    200.000\n"
            " Q02\t\t\t=    200.000\n"
            " R вх.,  Ом\t \t=   1000.000\n"
            " R вых., Ом\t\t=     50.000\n"
            " P вх.,  Вт\t\t=    100.000\n"
            "\n");
  EXPECT_TRUE(results.ends_with(kMenu)) << results;
  EXPECT_EQ(r.tail, "\n 73!\n<pause 1><clear>");
  EXPECT_EQ(r.unflushed_waits, 0);
  EXPECT_EQ(r.foreign_clears, 0);
}

TEST(dialogue, accepted_inputs_are_held_in_si_units) {
  scripted_console sc("7,1\n1000\n50\n10\n3\n200\n200\n100\n");
  const design_inputs s = ask_inputs(sc.get());
  EXPECT_EQ(s.F, 7100000);
  EXPECT_EQ(s.Rin, 1000);
  EXPECT_EQ(s.Rload, 50);
  EXPECT_EQ(s.Qn1, 10);
  EXPECT_EQ(s.Qn2, 3);
  EXPECT_EQ(s.Q01, 200);
  EXPECT_EQ(s.Q02, 200);
  EXPECT_EQ(s.Pin, 100);
  EXPECT_DOUBLE_EQ(qn2_max(s.Rin, s.Rload), std::sqrt(19.0) - 0.01);
}

// A value out of its limits brings the prompt again and nothing else; each
// row shows what the user sees after its last line.
struct limit_case {
  lines typed;
  std::string shown;
};

TEST(dialogue, limits_of_the_inputs) {
  const lines rin_rload = {"7", "1000", "50"};
  const lines up_to_qn2 = rin_rload + lines{"10"};
  const lines up_to_q01 = up_to_qn2 + lines{"3"};
  const limit_case cases[] = {
      {{"0.1"}, kRin},
      {{"60"}, kRin},
      {{"0.0999"}, kF},
      {{"60.001"}, kF},
      {{"-7"}, kF},
      {{"abc"}, kBadInput},
      {{"7", "0.1"}, kRload},
      {{"7", "100000"}, kRload},
      {{"7", "0.09"}, kRin},
      {{"7", "100001"}, kRin},
      {{"7", "10", "0.05"}, kRload},
      {{"7", "10", "0.1"}, kQn1},
      {{"7", "100", "40"}, kQn1},  // Qn2max 1.2147, just above 1.205
      {rin_rload, kQn1},
      {{"7", "100000", "1", "10"}, " Нагруженная добротность Qn2 (1.0 -*****): "},
      {rin_rload + lines{"4.9"}, kQn1},
      {rin_rload + lines{"4.91"}, kQn2},
      {rin_rload + lines{"35.1"}, kQn2},
      {rin_rload + lines{"35.11"}, kQn1},
      {up_to_qn2 + lines{"4.34"}, kQ01},
      {up_to_qn2 + lines{"4.35"}, kQn2},
      {up_to_qn2 + lines{"0.95"}, kQn2},
      {up_to_qn2 + lines{"0.96"}, kQ01},
      {{"7", "1000", "100", "10", "2.99"},
       " Нагруженная добротность Qn2 (1.0 - 2.98): "},  // Qn2max is 2.99 exactly
      // Some Q02 must be able to follow: 1.1 Qn2 <= 1000.1.
      {{"7", "100000", "0.1", "10", "909.181818"}, kQ01},
      {{"7", "100000", "0.1", "10", "909.181819"}, " Нагруженная добротность Qn2 (1.0 -*****): "},
      {{"7", "100000", "0.1", "10", "909.181818", "200", "1000.1"}, kPin},
      {up_to_q01 + lines{"25"}, kQ01},
      {up_to_q01 + lines{"25.01"}, kQ02},
      {up_to_q01 + lines{"1000.1"}, kQ02},
      {up_to_q01 + lines{"1000.2"}, kQ01},
      {rin_rload + lines{"30", "3", "33"}, kQ02},  // Q01 >= 1.1 Qn1
      {rin_rload + lines{"30", "3", "32.99"}, kQ01},
      {{"7", "100000", "1", "10", "30", "200", "33"}, kPin},  // Q02 >= 1.1 Qn2
      {{"7", "100000", "1", "10", "30", "200", "32.99"}, kQ02},
      {{"7", "100000", "1", "10", "30", "200", "25"}, kQ02},
      {up_to_q01 + lines{"200", "200", "0.99"}, kPin},
      {up_to_q01 + lines{"200", "200", "25000.1"}, kPin},
  };
  for (const limit_case& c : cases) {
    const run_result r = run(c.typed);
    EXPECT_EQ(r.status, kExitInputEnded) << text_of(c.typed);
    EXPECT_EQ(r.screens.back(), c.shown) << text_of(c.typed);
    EXPECT_EQ(r.tail, kInputEnded) << text_of(c.typed);
  }
}

TEST(dialogue, pin_limits_are_inclusive) {
  for (const char* pin : {"1", "25000"}) {
    const run_result r = run({"7", "1000", "50", "10", "3", "200", "200", pin});
    EXPECT_TRUE(r.screens.back().ends_with(kMenu)) << pin;
  }
}

// Rload > 0.95 Rin restarts at once (R1); a ratio too small for the L
// section restarts once Rload is accepted (R2). Either shows its message,
// pauses 7 s and begins a new calculation.
TEST(dialogue, restarts) {
  const limit_case cases[] = {
      {{"7", "1000", "951"}, kRestartR1 + kTitle + kF},
      {{"7", "1000", "950"}, kRestartR2 + kTitle + kF},   // exactly 0.95 Rin
      {{"7", "100", "41"}, kRestartR2 + kTitle + kF},     // Qn2max 1.1896
      {{"7", "100", "40.39"}, kRestartR2 + kTitle + kF},  // Qn2max 1.20485
      {{"7", "100", "40.38"}, kQn1},                      // Qn2max 1.20510
      {{"7", "100000", "200000"}, kRestartR1 + kTitle + kF},
      {{"7", "10", "200000"}, kRestartR1 + kTitle + kF},
  };
  for (const limit_case& c : cases) {
    const run_result r = run(c.typed);
    EXPECT_EQ(r.screens.back(), c.shown) << text_of(c.typed);
    EXPECT_EQ(r.unflushed_waits, 0);
  }
}

TEST(dialogue, restart_discards_the_answers_so_far) {
  const run_result r = run(lines{"14", "2000", "2000"} + kDesign + lines{"5"});
  EXPECT_EQ(r.status, kExitDone);
  ASSERT_EQ(r.screens.size(), 12u);
  EXPECT_EQ(r.screens[3], kRestartR1 + kTitle + kF);
  EXPECT_NE(r.screens[11].find(" F, Мгц \t\t=      7.100\n"), std::string::npos);
  EXPECT_NE(r.screens[11].find(" R вх.,  Ом\t \t=   1000.000\n"), std::string::npos);
}

TEST(dialogue, menu_asks_again_until_1_to_5) {
  const limit_case cases[] = {
      {{"0"}, kMenuPrompt}, {{"6"}, kMenuPrompt}, {{"-1"}, kMenuPrompt},
      {{"abc"}, kBadInput}, {{"2.0"}, kBadInput}, {{""}, ""},  // a blank line is passed over
  };
  for (const limit_case& c : cases) {
    const run_result r = run(kDesign + c.typed);
    ASSERT_EQ(r.screens.size(), 10u) << text_of(c.typed);
    EXPECT_EQ(r.screens.back(), c.shown) << text_of(c.typed);
  }
}

TEST(dialogue, choice_1_new_frequency) {
  const run_result r = run(kDesign + lines{"1", "60.001", "14", "5"});
  EXPECT_EQ(r.status, kExitDone);
  ASSERT_EQ(r.screens.size(), 12u);
  const std::string new_frequency = "  Новая частота,   МГц =       ";
  EXPECT_EQ(r.screens[9], "  Текущая частота, МГц =        7.100\n" + new_frequency);
  EXPECT_EQ(r.screens[10], new_frequency);
  const std::string& after = r.screens[11];
  EXPECT_TRUE(after.starts_with("<clear><clear> Исходные данные:\n")) << after;
  std::string inputs = inputs_block(r.screens[8]);
  inputs.replace(inputs.find("     7.100"), 10, "    14.000");
  EXPECT_EQ(inputs_block(after), inputs);
  EXPECT_NE(results_block(after), results_block(r.screens[8]));  // recalculated
  EXPECT_TRUE(after.ends_with(kMenu));
}

TEST(dialogue, choice_2_new_loaded_qs) {
  // Q01 30 lets the new Qn1 go up to 0.95 * 30 = 28.5.
  const lines design = {"7,1", "1000", "50", "10", "3", "30", "200", "100"};
  const run_result r = run(design + lines{"2", "28.6", "28.5", "4.35", "0.95", "4", "5"});
  EXPECT_EQ(r.status, kExitDone);
  ASSERT_EQ(r.screens.size(), 15u);
  const std::string new_qn1 = "  Новая    Qn1\t\t=       ";
  const std::string new_qn2 = "  Новая Qn2 (1.0- 4.34) =        ";
  EXPECT_EQ(r.screens[9], "  Текущая  Qn1\t\t=       10.000\n" + new_qn1);
  EXPECT_EQ(r.screens[10], new_qn1);
  EXPECT_EQ(r.screens[11], "\n  Текущая  Qn2\t\t=        3.000\n" + new_qn2);
  EXPECT_EQ(r.screens[12], new_qn2);
  EXPECT_EQ(r.screens[13], new_qn2);
  const std::string& after = r.screens[14];
  EXPECT_TRUE(after.starts_with("<clear><clear> Исходные данные:\n")) << after;
  EXPECT_NE(after.find(" Qn1\t\t\t=     28.500\n Qn2\t\t\t=      4.000\n"), std::string::npos);
  EXPECT_NE(results_block(after), results_block(r.screens[8]));
  EXPECT_TRUE(after.ends_with(kMenu));
}

// The Pi section raises a low Qn1; choice 2 shows the raised value as the
// current one. The new Qn2 is held only to Qn2max, not to Q02.
TEST(dialogue, choice_2_after_a_raise_of_qn1) {
  const lines design = {"7", "100000", "100", "5", "1", "200", "26", "100"};
  const run_result r = run(design + lines{"2", "30", "30", "5"});
  EXPECT_EQ(r.status, kExitDone);
  ASSERT_EQ(r.screens.size(), 12u);
  EXPECT_NE(r.screens[8].find(" Qn1\t\t\t=     24.483\n"), std::string::npos);
  EXPECT_TRUE(r.screens[9].starts_with("  Текущая  Qn1\t\t=       24.483\n"));
  EXPECT_EQ(r.screens[10], "\n  Текущая  Qn2\t\t=        1.000\n  Новая Qn2 (1.0-31.59) =        ");
  EXPECT_NE(r.screens[11].find(" Qn1\t\t\t=     30.000\n Qn2\t\t\t=     30.000\n"),
            std::string::npos);
}

bool all_figures_finite(const std::string& text) {
  return text.find("NaN") == std::string::npos && text.find("Inf") == std::string::npos;
}

// With Rin/Rload = 1e6, Qn2max is near 1000, but a Qn2 above 1000.1/1.1
// (909.18...) would leave no Q02 (at least 1.1 Qn2, at most 1000.1): such a
// Qn2 is asked again.
TEST(dialogue, qn2_only_where_a_q02_can_follow) {
  const run_result r =
      run({"60", "100000", "0.1", "35", "909.19", "909.18", "38.61", "1000", "1000.1", "100", "5"});
  EXPECT_EQ(r.status, kExitDone);
  ASSERT_EQ(r.screens.size(), 11u);
  const std::string qn2 = " Нагруженная добротность Qn2 (1.0 -*****): ";
  EXPECT_EQ(r.screens[4], qn2);
  EXPECT_EQ(r.screens[5], qn2);
  EXPECT_EQ(r.screens[6], kQ01);
  EXPECT_EQ(r.screens[8], kQ02);
  EXPECT_EQ(r.screens[9], kPin);
  const std::string& results = r.screens[10];
  EXPECT_NE(results.find(" Qn2\t\t\t=    909.180\n Q01\t\t\t=     38.610\n"
                         " Q02\t\t\t=   1000.100\n"),
            std::string::npos)
      << results;
  EXPECT_TRUE(all_figures_finite(results)) << results;
  EXPECT_TRUE(results.ends_with(kMenu));
}

// The Pi section may raise Qn1 up to or above Q01; the Pi section of a new
// frequency would then start from k = 1 - Qn1/Q01 <= 0. Choice 1 is refused
// before a frequency is asked, below the results, and the menu comes again.
const lines kRaisedToQ01 = {"60", "100000", "0.1", "35", "0.96", "38.61", "1000", "100"};
const std::string kRefusedAt244 =
    " Qn1 после повышения (244.845) не меньше холостой добротности Q01 (38.610),\n"
    " новая частота невозможна: выберите 2 и задайте новые Qn1 и Qn2.\n";

TEST(dialogue, choice_1_only_while_the_raised_qn1_is_below_q01) {
  const std::string new_frequency = "  Новая частота,   МГц =       ";
  const limit_case cases[] = {
      {kRaisedToQ01, kRefusedAt244 + kMenu},
      // Raised to 40.022, just above Q01 = 40.
      {{"7", "100000", "5", "35", "0.96", "40", "200", "100"},
       " Qn1 после повышения (40.022) не меньше холостой добротности Q01 (40.000),\n"
       " новая частота невозможна: выберите 2 и задайте новые Qn1 и Qn2.\n" +
           kMenu},
      // Raised to 49.628, just below Q01 = 50: the new frequency is asked.
      {{"7", "100000", "2", "30", "3", "50", "200", "100"},
       "  Текущая частота, МГц =        7.000\n" + new_frequency},
  };
  for (const limit_case& c : cases) {
    const run_result r = run(c.typed + lines{"1"});
    ASSERT_EQ(r.screens.size(), 10u) << text_of(c.typed);
    EXPECT_EQ(r.screens[9], c.shown) << text_of(c.typed);
  }
}

// After the refusal the design is as it was: the report has the same
// figures, all finite; choice 2 gives new loaded Qs, and then choice 1 works.
TEST(dialogue, after_a_refused_choice_1_choices_3_and_2_go_on) {
  const std::string path = report_path();
  std::remove(path.c_str());
  const run_result r = run(kRaisedToQ01 + lines{"1", "3", "2", "30", "500", "1", "7", "5"}, path);
  EXPECT_EQ(r.status, kExitDone);
  ASSERT_EQ(r.screens.size(), 16u);
  const std::string& raised = r.screens[8];
  EXPECT_NE(raised.find(" F, Мгц \t\t=     60.000\n Qn1\t\t\t=    244.845\n"), std::string::npos)
      << raised;
  EXPECT_EQ(r.screens[9], kRefusedAt244 + kMenu);
  EXPECT_EQ(r.screens[10], "  данные записаны в файл rezultat.txt\n<pause 1>" + raised);
  EXPECT_EQ(r.screens[11], "  Текущая  Qn1\t\t=      244.845\n  Новая    Qn1\t\t=       ");
  // 500 makes Rmid large enough that the new Qn1 stays as typed.
  EXPECT_NE(r.screens[13].find(" Qn1\t\t\t=     30.000\n Qn2\t\t\t=    500.000\n"),
            std::string::npos)
      << r.screens[13];
  EXPECT_EQ(r.screens[14],
            "  Текущая частота, МГц =       60.000\n  Новая частота,   МГц =       ");
  EXPECT_NE(r.screens[15].find(" F, Мгц \t\t=      7.000\n Qn1\t\t\t=     30.000\n"),
            std::string::npos)
      << r.screens[15];
  EXPECT_TRUE(r.screens[15].ends_with(kMenu));
  for (const std::string& screen : r.screens) EXPECT_TRUE(all_figures_finite(screen)) << screen;

  std::ifstream file(path, std::ios::binary);
  const std::string report{std::istreambuf_iterator<char>(file), {}};
  EXPECT_NE(report.find(" Qn1\t\t\t=    244.845\r\n"), std::string::npos) << report;
  EXPECT_TRUE(all_figures_finite(report)) << report;
  file.close();
  std::remove(path.c_str());
}

TEST(dialogue, choice_3_appends_the_report_and_shows_the_same_screen) {
  const std::string path = report_path();
  std::remove(path.c_str());
  const run_result r = run(kDesign + lines{"3", "3", "5"}, path);
  EXPECT_EQ(r.status, kExitDone);
  ASSERT_EQ(r.screens.size(), 11u);
  const std::string written = "  данные записаны в файл rezultat.txt\n<pause 1>";
  EXPECT_EQ(r.screens[9], written + r.screens[8]);
  EXPECT_EQ(r.screens[10], written + r.screens[8]);

  std::ifstream file(path, std::ios::binary);
  const std::string report{std::istreambuf_iterator<char>(file), {}};
  ASSERT_FALSE(report.empty());
  const std::string first = report.substr(0, report.size() / 2);
  EXPECT_EQ(report, first + first);  // two reports with the same numbers
  EXPECT_NE(first.find("20240315"), std::string::npos);
  file.close();
  std::remove(path.c_str());
}

TEST(dialogue, report_that_cannot_be_written_ends_with_status_2) {
  const std::string path =
      (std::filesystem::path(::testing::TempDir()) / "pinet_no_such_dir" / "rezultat.txt").string();
  const run_result r = run(kDesign + lines{"3", "5"}, path);
  EXPECT_EQ(r.status, kExitReportFailed);
  EXPECT_TRUE(r.tail.starts_with(" Ошибка записи в файл " + path + ": ")) << r.tail;
  EXPECT_EQ(r.tail.find("<pause"), std::string::npos);
}

TEST(dialogue, choice_4_starts_a_new_calculation) {
  const run_result r =
      run(kDesign + lines{"4", "14", "2000", "100", "10", "3", "200", "200", "100", "5"});
  EXPECT_EQ(r.status, kExitDone);
  ASSERT_EQ(r.screens.size(), 18u);
  EXPECT_EQ(r.screens[9], kTitle + kF);
  EXPECT_EQ(r.screens[10], kRin);
  EXPECT_NE(r.screens[17].find(" F, Мгц \t\t=     14.000\n"), std::string::npos);
  EXPECT_NE(r.screens[17].find(" R вх.,  Ом\t \t=   2000.000\n"), std::string::npos);
}

// Wherever the input ends, the program says so and ends with status 1.
TEST(dialogue, end_of_input_at_every_reading) {
  const lines script =
      lines{"7", "1000", "951"} + lines{"7", "100", "41"} + kDesign +
      lines{"", "abc", "0", "1", "0", "14", "2", "40", "12", "0.5", "4", "3", "4"} + kDesign +
      lines{"5"};
  for (std::size_t n = 0; n < script.size(); ++n) {
    const lines prefix(script.begin(), script.begin() + n);
    const run_result r = run(prefix);
    EXPECT_EQ(r.status, kExitInputEnded) << n;
    EXPECT_EQ(r.tail, kInputEnded) << n;
    EXPECT_EQ(r.unflushed_waits, 0) << n;
  }
  EXPECT_EQ(run(script).status, kExitDone);
  std::remove(report_path().c_str());
}

// An output that takes `room` bytes and then fails, as a full disk or a
// closed standard output does.
class full_after : public std::streambuf {
 public:
  explicit full_after(std::size_t room) : room_(room) {}
  const std::string& kept() const { return kept_; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (kept_.size() >= room_) return traits_type::eof();
    kept_.push_back(traits_type::to_char_type(c));
    return c;
  }

 private:
  std::string kept_;
  std::size_t room_;
};

class silent_platform : public platform {
 public:
  void clear_screen(std::ostream&) override {}
  void pause(int) override { ++pauses; }
  std::optional<std::string> today() override { return "20240315"; }
  int pauses = 0;
};

// A failed output ends the dialogue with status 1 after what it could take,
// at its next reading: an endless script of answers is not read on blind,
// no pause waits for a reader, and the farewell that is not shown is no
// clean exit.
TEST(dialogue, a_failed_output_ends_the_dialogue_with_status_1) {
  auto script = [](const lines& typed) {
    std::string text;
    for (const std::string& l : typed) text += l + "\n";
    return text;
  };
  const std::string endless = script(lines(100000, "x"));
  const std::string design = script(kDesign + lines{"5"});
  // What a console that takes everything shows, up to the failure.
  auto shown = [](const std::string& typed) {
    std::istringstream in(typed);
    std::ostringstream out;
    silent_platform sys;
    console c{in, out, code_page::utf8, sys};
    run_main_loop(c, report_path());
    return out.str();
  };
  const std::string shown_endless = shown(script(lines(20, "x")));
  const std::string shown_design = shown(design);
  struct failure {
    const std::string& typed;
    const std::string& whole;  // what the console would show
    std::size_t room;
    std::size_t most_read;  // bytes of the script read at most
  };
  const failure cases[] = {{endless, shown_endless, 0, 0},
                           {endless, shown_endless, 300, 20},
                           {design, shown_design, 40, 0},
                           {design, shown_design, shown_design.size() - 10, design.size()}};
  for (const failure& f : cases) {
    SCOPED_TRACE(f.room);
    ASSERT_LT(f.room, f.whole.size());
    std::istringstream typed(f.typed);
    full_after screen(f.room);
    std::ostream out(&screen);
    silent_platform sys;
    console c{typed, out, code_page::utf8, sys};
    EXPECT_EQ(run_main_loop(c, report_path()), kExitInputEnded);
    EXPECT_EQ(screen.kept(), f.whole.substr(0, f.room));
    EXPECT_LE(static_cast<std::size_t>(typed.tellg()), f.most_read);
    EXPECT_EQ(sys.pauses, 0);
  }
}
}  // namespace
}  // namespace pinet

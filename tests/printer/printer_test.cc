#include "printer/printer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include "dialogue/main_loop.h"
#include "support/fixed_design.h"

namespace pinet {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string fixture(const std::string& name) {
  return read_file(fs::path(PINET_FIXTURES) / name);
}

// A folder of its own for each test, removed afterwards.
class ReportFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("pinet-report-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path path() const { return dir_ / "rezultat.txt"; }

  fs::path dir_;
};

TEST(FormatReport, FixedDesign) {
  EXPECT_EQ(format_report(display_figures(testing::fixed_design()), "20261215"),
            fixture("report.txt"));
}

TEST(FormatReport, DateLineWithoutADate) {
  const std::string report = format_report(display_figures(testing::fixed_design()), std::nullopt);
  const std::string start = "\r\n Дата: " + std::string(8 + 17, ' ') + "\r\n\r\n";
  EXPECT_EQ(report.substr(0, start.size()), start);
}

TEST(FormatReport, FieldsThatDoNotFitSignsAndSpecialValues) {
  design_result s = testing::fixed_design();
  s.elements.C1 = 1e-6;  // a million pF
  s.stresses[element_index::L2].reactive = -12.5;
  s.stresses[element_index::C1].reactive = -812.9;
  s.harmonics.KF_U = -3.25;
  s.harmonics.KF_I = std::numeric_limits<double>::quiet_NaN();
  s.match.S22 = -std::numeric_limits<double>::infinity();
  s.bands.U = std::numeric_limits<double>::infinity();
  const std::string report = format_report(display_figures(s), "20261215");
  for (const char* expected : {
           " C1, пФ \t\t= **********      P потерь в L1, Вт \t=      5.993\r\n",
           " Q в L2, ВАр \t\t=    -12.500      S11, вх. порт при F\t=      0.001\r\n",
           " Q в С1, ВАр \t\t=    812.900      KF-U 2-й гар.дБ\t=     -3.250\r\n",
           "KF-I 2-й гар.дБ\t=        NaN\r\n",
           "S22, вых.порт при F\t=  -Infinity\r\n",
           "АЧХ-U (-1 дБ), кГц\t=   Infinity\r\n",
       }) {
    EXPECT_NE(report.find(expected), std::string::npos) << expected;
  }
}

TEST_F(ReportFile, AppendsAndKeepsWhatWasThere) {
  { std::ofstream(path(), std::ios::binary) << "earlier designs\r\n"; }
  const figure_table s = display_figures(testing::fixed_design());
  ASSERT_EQ(output_printer(s, "20261215", path().string()), std::nullopt);
  ASSERT_EQ(output_printer(s, "20261215", path().string()), std::nullopt);
  const std::string report = fixture("report.txt");
  EXPECT_EQ(read_file(path()), "earlier designs\r\n" + report + report);
  // Two reports in a row are parted by two empty lines.
  EXPECT_NE(read_file(path()).find(std::string(75, '=') + "\r\n\r\n\r\n Дата:"), std::string::npos);
}

TEST_F(ReportFile, UnwritableFileIsReported) {
  fs::create_directories(path());  // a folder where the file should be
  EXPECT_NE(output_printer(display_figures(testing::fixed_design()), "20261215", path().string()),
            std::nullopt);

  if (fs::exists("/dev/full")) {
    fs::remove(path());
    fs::create_symlink("/dev/full", path());
    const std::optional<std::string> error =
        output_printer(display_figures(testing::fixed_design()), "20261215", path().string());
    ASSERT_NE(error, std::nullopt);
    EXPECT_EQ(*error, std::strerror(ENOSPC));
  }
}

// Menu choice 3 with a report that cannot be written ends the program with
// status 2 and says why, instead of the success message.
class recording_platform : public platform {
 public:
  void clear_screen(std::ostream&) override {}
  void pause(int) override {}
  std::optional<std::string> today() override { return "20261215"; }
};

TEST_F(ReportFile, DialogueEndsWithStatus2) {
  fs::create_directories(path());
  std::istringstream in("7\n2000\n50\n12\n3\n200\n200\n100\n3\n5\n");
  std::ostringstream out;
  recording_platform sys;
  console c{in, out, code_page::utf8, sys};
  EXPECT_EQ(run_main_loop(c, path().string()), kExitReportFailed);
  const std::string text = out.str();
  EXPECT_EQ(text.find("данные записаны"), std::string::npos);
  EXPECT_NE(text.find(" Ошибка записи в файл " + path().string() + ": " + std::strerror(EISDIR)),
            std::string::npos);
}

}  // namespace
}  // namespace pinet

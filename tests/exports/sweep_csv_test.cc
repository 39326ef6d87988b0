#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "pinet/exports.h"
#include "support/fixed_design.h"

namespace pinet {
namespace {

struct csv_row {
  double f_MHz, S11, S11_dB, level_U_dB, level_I_dB, Zin_abs, Zin_phase;
};

// Records end in CR LF, every one of them.
std::vector<std::string> records_of(const std::string& text) {
  std::vector<std::string> records;
  std::size_t begin = 0;
  for (std::size_t end; (end = text.find("\r\n", begin)) != std::string::npos; begin = end + 2) {
    records.push_back(text.substr(begin, end - begin));
  }
  EXPECT_EQ(begin, text.size()) << "text after the last CR LF";
  return records;
}

csv_row parse(const std::string& record) {
  std::istringstream in(record);
  csv_row r{};
  double* fields[] = {&r.f_MHz,      &r.S11,     &r.S11_dB,   &r.level_U_dB,
                      &r.level_I_dB, &r.Zin_abs, &r.Zin_phase};
  std::string field;
  for (double* value : fields) {
    EXPECT_TRUE(std::getline(in, field, ',')) << record;
    *value = std::stod(field);
  }
  EXPECT_TRUE(in.eof()) << "seven fields: " << record;
  return r;
}

TEST(SweepCsv, RowsReadAgainstTheDesignAtF) {
  const design_result d = testing::fixed_design();
  // F is the middle point, exactly.
  const sweep_range sweep{d.inputs.F / 2, 1.5 * d.inputs.F, 101};
  const std::vector<std::string> records = records_of(sweep_csv(d, sweep));
  ASSERT_EQ(records.size(), 102u);
  EXPECT_EQ(records[0], "f_MHz,S11,S11_dB,level_U_dB,level_I_dB,Zin_abs_ohm,Zin_phase_deg");

  std::vector<csv_row> rows;
  for (std::size_t i = 1; i < records.size(); ++i) rows.push_back(parse(records[i]));
  for (const csv_row& r : rows) {
    EXPECT_NEAR(r.S11_dB, 20 * std::log10(r.S11), 1e-12);
  }

  const csv_row& at_f = rows[50];
  EXPECT_EQ(at_f.f_MHz, 7);
  EXPECT_NEAR(at_f.S11, d.match.S11, 1e-12);
  EXPECT_NEAR(at_f.level_U_dB, 0, 1e-12);  // V_load is the reference
  EXPECT_NEAR(at_f.Zin_abs, abs(d.match.Zin), 1e-9);
  EXPECT_NEAR(at_f.Zin_phase, std::atan2(d.match.Zin.im, d.match.Zin.re) * 180 / 3.141592653589793,
              1e-9);

  // The I response is read against its own largest value over the sweep.
  double highest = -1e300;
  for (const csv_row& r : rows) highest = std::max(highest, r.level_I_dB);
  EXPECT_EQ(highest, 0);
}

}  // namespace
}  // namespace pinet

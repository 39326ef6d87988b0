#include "csv_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design_json.h"
#include "pinet/design.h"
#include "support/fixed_design.h"

namespace pinet::designer {
namespace {

using json = nlohmann::ordered_json;

// Splits a CRLF-ended CSV line without quoted fields.
std::vector<std::string> plain_fields(const std::string& line) {
  EXPECT_TRUE(line.ends_with("\r\n"));
  std::vector<std::string> fields;
  std::string field;
  for (const char c : line.substr(0, line.size() - 2)) {
    if (c == ',') {
      fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  fields.push_back(field);
  return fields;
}

TEST(CsvFormat, HeaderNamesEveryKeyWithDots) {
  const std::vector<std::string> header = plain_fields(csv_header());
  EXPECT_EQ(header, csv_columns());
  ASSERT_EQ(header.size(), 57u);
  EXPECT_EQ(header.front(), "inputs.F_MHz");
  EXPECT_EQ(header[28], "elements.C1.current_A");
  EXPECT_EQ(header[44], "bandwidth_grid_kHz.U");
  EXPECT_EQ(header[47], "bandwidth_exact.U.width_kHz");
  EXPECT_EQ(header.back(), "warnings");
}

TEST(CsvFormat, RowHoldsTheJsonNumbers) {
  design_record r;
  r.result = design(testing::typical_inputs());
  r.extras = extras(r.result);
  r.extras.exact_I.reset();  // a band without edges
  r.extras.warnings = {warning::qn1_raised, warning::no_band_I};
  const json j = design_json(r);
  const std::vector<std::string> row = plain_fields(csv_row(j));
  ASSERT_EQ(row.size(), csv_columns().size());
  for (std::size_t i = 0; i < row.size(); ++i) {
    const std::string& column = csv_columns()[i];
    SCOPED_TRACE(column);
    const json value = column_value(j, column);
    if (column.starts_with("bandwidth_exact.I.")) {
      EXPECT_EQ(row[i], "");
    } else if (value.is_number()) {
      EXPECT_EQ(json::parse(row[i]).get<double>(), value.get<double>());
    }
  }
  EXPECT_EQ(row[9], "false");  // Qn1_raised
  EXPECT_EQ(row.back(), "qn1_raised;no_band_I");
}

TEST(CsvFormat, QuotesAsRfc4180) {
  const json j = {{"warnings", {"a,b", "say \"hi\""}}};
  const std::string row = csv_row(j);
  EXPECT_TRUE(row.ends_with(",\"a,b;say \"\"hi\"\"\"\r\n"));
}

}  // namespace
}  // namespace pinet::designer

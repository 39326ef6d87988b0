#include "labels.h"

#include <gtest/gtest.h>

#include <set>

#include "csv_format.h"

namespace pinet::designer {
namespace {

TEST(Labels, EveryColumnHasItsOwnLabelInBothLanguages) {
  for (const language lang : {language::ru, language::en}) {
    std::set<std::string> seen;
    for (const std::string& column : csv_columns()) {
      SCOPED_TRACE(column);
      const std::string label = figure_label(column, lang);
      EXPECT_FALSE(label.empty());
      EXPECT_TRUE(seen.insert(label).second) << "twice: " << label;
    }
  }
  EXPECT_EQ(figure_label("elements.C1.peak_V", language::en), "Peak voltage on C1, V");
  EXPECT_EQ(figure_label("bandwidth_exact.S11.low_MHz", language::ru),
            "Полоса S11 нижний край, МГц");
  EXPECT_EQ(figure_label("elements.X1.peak_V", language::en), "");
}

TEST(Labels, EveryWarningHasWordsAndACodeThatReadsBack) {
  for (const warning w : kEveryWarning) {
    warning back = warning::qn1_raised;
    ASSERT_TRUE(warning_of_code(warning_code(w), back));
    EXPECT_EQ(back, w);
    for (const language lang : {language::ru, language::en}) {
      EXPECT_FALSE(warning_text(w, lang).empty());
      EXPECT_FALSE(warning_tag(w, lang).empty());
    }
  }
  warning w;
  EXPECT_FALSE(warning_of_code("nothing", w));
}

}  // namespace
}  // namespace pinet::designer

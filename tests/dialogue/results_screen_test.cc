/*
 * Renders the results screen of a fixed design into a string and compares it with stored files,
 * once for each of three code pages. A second test changes a few values of that design and looks
 * for single fields, to pin down what happens to numbers too wide for their column and to signs.
 * Both go through one helper, which runs the screen on a platform that does nothing but count
 * screen clears.
 */
#include "dialogue/results_screen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "support/fixed_design.h"

namespace pinet {
namespace {

class quiet_platform : public platform {
 public:
  void clear_screen(std::ostream&) override { ++clears; }
  void pause(int) override {}
  std::optional<std::string> today() override { return std::nullopt; }
  int clears = 0;
};

std::string screen_of(const design_result& s, code_page page, int* clears = nullptr) {
  std::istringstream in;
  std::ostringstream out;
  quiet_platform sys;
  console c{in, out, page, sys};
  show_results(c, display_figures(s));
  if (clears) *clears = sys.clears;
  return out.str();
}

// Binary mode keeps the line ends as stored, since the comparison is byte for byte. A file that
// cannot be opened reads as an empty string, so the comparison with a screen that has text fails.
std::string fixture(const std::string& name) {
  std::ifstream file(std::string(PINET_FIXTURES) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ResultsScreen, FixedDesignInEveryCodePage) {
  const design_result s = testing::fixed_design();
  int clears = 0;
  EXPECT_EQ(screen_of(s, code_page::utf8, &clears), fixture("results_screen.utf8.txt"));
  EXPECT_EQ(clears, 1);  // the screen is cleared first
  // The code-page fixtures were made from the UTF-8 one by iconv.
  EXPECT_EQ(screen_of(s, code_page::cp866), fixture("results_screen.cp866.txt"));
  EXPECT_EQ(screen_of(s, code_page::cp1251), fixture("results_screen.cp1251.txt"));
}

// C1 becomes 1000000.000 pF, one character more than the field's ten, so ten asterisks are shown
// instead. The reactive power of L1 keeps its minus sign, while that of C2 is shown without it:
// -665.0204 appears as 665.020.
TEST(ResultsScreen, FieldsThatDoNotFitAndSigns) {
  design_result s = testing::fixed_design();
  s.elements.C1 = 1e-6;  // a million pF needs eleven characters
  s.stresses[element_index::L1].reactive = -12.5;
  s.stresses[element_index::C2].reactive = -665.0204;
  const std::string screen = screen_of(s, code_page::utf8);
  EXPECT_NE(screen.find(" C1, пФ \t\t="
                        " **********      P потерь в L1, Вт \t= "),
            std::string::npos);
  EXPECT_NE(screen.find(" Q в L1, ВАр \t\t=    -12.500     "), std::string::npos);
  EXPECT_NE(screen.find(" Q в С2, ВАр \t\t=    665.020     "), std::string::npos);
}

}  // namespace
}  // namespace pinet

#include "pinet/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "pinet/choice_codes.h"

namespace pinet {
namespace {

// An option a rule names, less any "=value".
std::string_view option_part(std::string_view name) {
  return name.substr(0, name.find('='));
}

TEST(OptionTable, NamesAreUniqueAndRulesNameOptionsThatExist) {
  std::set<std::string_view> cli, names;
  for (const option_descriptor& o : option_descriptors()) {
    EXPECT_TRUE(o.cli.starts_with("--")) << o.cli;
    EXPECT_TRUE(cli.insert(o.cli).second) << o.cli;
    EXPECT_TRUE(names.insert(o.name).second) << o.name;
    EXPECT_EQ(o.kind == option_kind::choice, !o.codes.empty()) << o.cli;
    EXPECT_FALSE(o.goes.empty()) << o.cli;
    EXPECT_EQ(o.input.has_value(), o.goes.starts_with("inputs.")) << o.cli;
    if (!o.input) {
      EXPECT_FALSE(o.help.en.empty() || o.help.ru.empty()) << o.cli;
    }
    // A value typed in a unit is held in one.
    EXPECT_EQ(o.typed_unit.empty(), o.si_unit.empty()) << o.cli;
  }
  for (const option_rule& r : option_rules()) {
    ASSERT_FALSE(r.options.empty());
    for (const auto listed : {r.options, r.others}) {
      for (const std::string_view name : listed) {
        const option_descriptor* o = find_option(option_part(name));
        ASSERT_TRUE(o) << name;
        // A value named is one of the option's codes.
        if (name.find('=') != std::string_view::npos) {
          const std::string_view value = name.substr(name.find('=') + 1);
          EXPECT_NE(std::find(o->codes.begin(), o->codes.end(), value), o->codes.end()) << name;
        }
      }
    }
    const bool says = !r.refusal.en.empty() && !r.refusal.ru.empty();
    EXPECT_EQ(says, r.kind != rule_kind::mode_default && r.kind != rule_kind::one_design)
        << r.options.front();
    EXPECT_EQ(r.value.empty(), r.kind != rule_kind::mode_default) << r.options.front();
  }
}

template <typename E>
void expect_both_ways() {
  for (const std::string_view code : choice_codes<E>()) {
    const std::optional<E> value = value_of_code<E>(code);
    ASSERT_TRUE(value) << code;
    EXPECT_EQ(code_of(*value), code);
  }
  EXPECT_FALSE(value_of_code<E>("")) << choice_codes<E>().front();
  EXPECT_FALSE(value_of_code<E>(" " + std::string(choice_codes<E>().front())));
}

TEST(ChoiceCodes, GoBothWaysAndRefuseOtherTexts) {
  expect_both_ways<e_series>();
  expect_both_ways<part_pick>();
  expect_both_ways<coil_kind>();
  expect_both_ways<turns_rule>();
  expect_both_ways<optimise_objective>();
  expect_both_ways<spurious_rule>();
  expect_both_ways<harmonic_drive>();
  EXPECT_EQ(value_of_code<optimise_objective>("peak-v"), optimise_objective::peak_v);
  EXPECT_EQ(code_of(harmonic_drive::ten_rin), "10Rin");
  EXPECT_EQ(value_of_code<e_series>("e12"), std::nullopt);  // codes are exact
  // The library's one-way names read the same lists.
  EXPECT_EQ(objective_code(optimise_objective::peak_v), "peak-v");
  EXPECT_EQ(series_named("E192"), e_series::E192);
}

// Each value refused, and the words it is refused with, in both languages.
TEST(OptionValues, RefusalsSayWhatIsWrongInEitherLanguage) {
  struct refusal_case {
    std::string_view option, text, en, ru;
  };
  const refusal_case cases[] = {
      {"--former-mm", "30", "", ""},
      {"--former-mm", "10000", "", ""},
      {"--former-mm", "0", "--former-mm: above 0, at most 10000",
       "--former-mm: больше 0, не больше 10000"},
      {"--former-mm", "10000.1", "--former-mm: above 0, at most 10000",
       "--former-mm: больше 0, не больше 10000"},
      // strtod read these as 16 and 30; no other reader of the program does.
      {"--former-mm", "0x10", "--former-mm: above 0, at most 10000",
       "--former-mm: больше 0, не больше 10000"},
      {"--former-mm", " 30", "--former-mm: above 0, at most 10000",
       "--former-mm: больше 0, не больше 10000"},
      {"--former-mm", "nan", "--former-mm: above 0, at most 10000",
       "--former-mm: больше 0, не больше 10000"},
      {"--former-mm", "", "--former-mm: no value given", "--former-mm: значение не задано"},
      {"--threads", "256", "", ""},
      {"--threads", "1.5", "--threads: Value 1.5 not in range 1 to 256",
       "--threads: «1.5» — нужно целое число от 1 до 256"},
      {"--c1-pF", "-5", "--c1-pF: \"-5\" is not a positive number",
       "--c1-pF: «-5» — нужно положительное число"},
      // Positive as typed, nothing in farads.
      {"--c1-pF", "1e-320", "--c1-pF: \"1e-320\" is not a positive number",
       "--c1-pF: «1e-320» — нужно положительное число"},
      {"--c1-pF", "inf", "--c1-pF: \"inf\" is not a positive number",
       "--c1-pF: «inf» — нужно положительное число"},
      {"--mismatch", "1", "--mismatch: \"1\" is not an SWR above 1 and at most 10",
       "--mismatch: «1» — нужно КСВ больше 1 и не больше 10"},
      {"--mismatch", "10", "", ""},
      {"--retune-band", "7:7.3", "", ""},
      {"--retune-band", "7.3:7", "--retune-band: \"7.3:7\" is not F1:F2 in MHz with 0 < F1 < F2",
       "--retune-band: «7.3:7» — нужно F1:F2 в МГц, 0 < F1 < F2"},
      {"--retune-band", "7", "--retune-band: \"7\" is not F1:F2 in MHz with 0 < F1 < F2",
       "--retune-band: «7» — нужно F1:F2 в МГц, 0 < F1 < F2"},
      {"--drive", "both", "", ""},
      {"--drive", "sideways", "--drive: sideways not in {Rin,10Rin,both}",
       "--drive: «sideways» — нужно одно из: Rin, 10Rin, both"},
      {"--spice", " ", "--spice: no value given", "--spice: значение не задано"},
  };
  for (const refusal_case& c : cases) {
    const option_descriptor* o = find_option(c.option);
    ASSERT_TRUE(o) << c.option;
    EXPECT_EQ(value_refusal(*o, c.text, false), c.en) << c.option << " " << c.text;
    EXPECT_EQ(value_refusal(*o, c.text, true), c.ru) << c.option << " " << c.text;
  }
  EXPECT_EQ(value_in_si(*find_option("--former-mm"), "40"), 40 * 1e-3);
  EXPECT_EQ(value_in_si(*find_option("--current-density"), "4"), 4e6);
}

}  // namespace
}  // namespace pinet

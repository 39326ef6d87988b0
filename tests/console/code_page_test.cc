#include "console/code_page.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <ostream>
#include <string>
#include <vector>

namespace pinet {
namespace {

// The C library's converter, a second opinion on every byte.
std::string iconv_convert(const std::string& utf8, const char* charset) {
  iconv_t cd = iconv_open(charset, "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    ADD_FAILURE() << "iconv has no " << charset;
    return {};
  }
  std::string in = utf8;
  std::string out(in.size() * 4 + 1, '\0');
  char* in_ptr = in.data();
  std::size_t in_left = in.size();
  char* out_ptr = out.data();
  std::size_t out_left = out.size();
  if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1)) {
    ADD_FAILURE() << "iconv cannot convert \"" << utf8 << "\" to " << charset;
  }
  iconv_close(cd);
  out.resize(out.size() - out_left);
  return out;
}

// UTF-8 of one code point of U+0080..U+07FF.
std::string utf8_of(char32_t c) {
  return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
}

// А..я, then Ё and ё.
std::vector<char32_t> russian_letters() {
  std::vector<char32_t> letters;
  for (char32_t c = 0x410; c <= 0x44F; ++c) letters.push_back(c);
  letters.push_back(0x401);
  letters.push_back(0x451);
  return letters;
}

struct page_case {
  code_page page;
  const char* charset;
};

void PrintTo(const page_case& c, std::ostream* os) {
  *os << c.charset;
}

class code_page_test : public ::testing::TestWithParam<page_case> {};

TEST_P(code_page_test, every_russian_letter_matches_iconv) {
  for (const char32_t c : russian_letters()) {
    const std::string letter = utf8_of(c);
    const std::string expected = iconv_convert(letter, GetParam().charset);
    ASSERT_EQ(expected.size(), 1u) << letter;
    EXPECT_EQ(encode(letter, GetParam().page), expected) << letter;
  }
}

// Whole texts of the screens: ASCII, tabs and letters side by side.
TEST_P(code_page_test, program_texts_match_iconv) {
  const char* texts[] = {
      "Расчет ПL-контура (версия 1.79)",
      " Нагруженная добротность Qn2 (1.0 - 4.34): ",
      "Мало отношение Rвх./Rвых., начните заново ",
      " Введен неверный символ, введите повторно...",
      "  Сделайте выбор или нажмите 5 для выхода ...  ",
      " Q в С1, ВАр \t\t= ",
      " АЧХ-U (-1 дБ), кГц \t= ",
      " КПД контура, %\t\t= ",
      " I в L1, А (эфф.)\t= ",
      " Холостая добротность катушки L2 : ",
      "  Текущая частота, МГц = ",
      "Ввод закончился, расчет прерван.",
  };
  for (const std::string text : texts) {
    EXPECT_EQ(encode(text, GetParam().page), iconv_convert(text, GetParam().charset)) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(pages, code_page_test,
                         ::testing::Values(page_case{code_page::cp866, "CP866"},
                                           page_case{code_page::cp1251, "CP1251"}),
                         [](const auto& name) { return std::string(name.param.charset); });

TEST(encode, utf8_page_keeps_the_text) {
  EXPECT_EQ(encode("Пауза 7 секунд...", code_page::utf8), "Пауза 7 секунд...");
}

// Characters the code pages cannot show become one '?' each, and a cut
// sequence does not swallow what follows.
TEST(encode, characters_outside_the_pages_become_question_marks) {
  EXPECT_EQ(encode("µF", code_page::cp866), "?F");
  EXPECT_EQ(encode("a€b", code_page::cp1251), "a?b");
  EXPECT_EQ(encode("x\xF0\x9F\x93\xBBy", code_page::cp866), "x?y");
  EXPECT_EQ(encode("Ж\xD0", code_page::cp1251), "\xC6?");
}

}  // namespace
}  // namespace pinet

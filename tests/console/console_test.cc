#include "console/console.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fake_console.h"

namespace pinet {
namespace {

using pinet_test::scripted_console;

TEST(console, the_four_kinds_of_output) {
  scripted_console sc("");
  console& c = sc.get();
  message(c, "Исходные данные:");
  prompt(c, " Частота в Мгц : ");
  line(c, " Qn1\t\t\t=     10.000");
  empty_line(c);
  EXPECT_EQ(sc.output(),
            " Исходные данные:\n"
            " Частота в Мгц : "
            " Qn1\t\t\t=     10.000\n"
            "\n");
}

TEST(console, every_kind_of_output_is_in_the_code_page) {
  scripted_console sc("", code_page::cp1251);
  console& c = sc.get();
  message(c, "Да");
  prompt(c, "Вт: ");
  line(c, "Ом");
  EXPECT_EQ(sc.output(), " \xC4\xE0\n\xC2\xF2: \xCE\xEC\n");
}

// Only flushed output reaches a buffered terminal: the prompt must be there
// before the program waits for the answer.
TEST(console, the_prompt_is_on_the_screen_before_the_read) {
  scripted_console sc("7\n8\n");
  console& c = sc.get();
  prompt(c, " Частота в Мгц : ");
  EXPECT_EQ(read_line(c), "7");
  message(c, "again");
  EXPECT_EQ(read_line(c), "8");
  ASSERT_EQ(sc.screens().size(), 2u);
  EXPECT_EQ(sc.screens()[0], " Частота в Мгц : ");
  EXPECT_EQ(sc.screens()[1], " again\n");
}

// The text before a pause or a clear is on the screen before it.
TEST(console, clears_and_pauses_wait_for_the_text_before_them) {
  scripted_console sc("");
  console& c = sc.get();
  message(c, "73!");
  pause(c, 1);
  prompt(c, "x");
  clear_screen(c);
  EXPECT_EQ(sc.output(), " 73!\n<pause 1>x<clear>");
  EXPECT_EQ(sc.sys().unflushed_waits(), 0);
}

TEST(console, read_line_drops_the_line_end) {
  scripted_console sc("7\r\n\r\n 1,5 \nlast");
  console& c = sc.get();
  EXPECT_EQ(read_line(c), "7");
  EXPECT_EQ(read_line(c), "");
  EXPECT_EQ(read_line(c), " 1,5 ");
  EXPECT_EQ(read_line(c), "last");  // a last line without a line end
  EXPECT_THROW(read_line(c), input_ended);
}

TEST(console, read_line_throws_at_once_on_empty_input) {
  scripted_console sc("");
  EXPECT_THROW(read_line(sc.get()), input_ended);
}

}  // namespace
}  // namespace pinet

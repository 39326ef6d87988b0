/*
 * Feeds typed lines to read_real and read_integer through scripted consoles, then checks both the
 * number returned and the text written back. In the two tables each typed line is followed by a
 * line holding a known number, so a reading that fails shows itself by returning that number and
 * leaving the error message in the output. The last two tests cover input that runs out and
 * several readings in a row from one console.
 */
#include "dialogue/readers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/fake_console.h"

namespace pinet::readers {
namespace {

using pinet_test::scripted_console;

// Compared with the whole output, so the leading blanks and the line end count too.
const std::string kMessage = "  Введен неверный символ, введите повторно...\n";

// Typed after every case: a failed reading must go on to read it.
constexpr int kNextLine = 4242;

struct real_case {
  const char* typed;
  std::optional<double> value;  // nothing: the reading fails
};

// The first comma is turned into a point before the number is parsed, which is why "1.5,3" fails:
// it becomes 1.5.3. The cut to 10 characters comes into play in "12345678901,5", where the comma
// is already outside the field, while "1234567,89" fits exactly. A blank, tab, slash or second
// comma ends the item, but an item with nothing before the slash fails, as do a blank line and a
// value too large for a double.
TEST(read_real, table) {
  const real_case cases[] = {
      {"7", 7},
      {"7,1", 7.1},
      {",5", 0.5},
      {"1,5,3", 1.5},  // only the first comma is a point; the second ends the item
      {"1.5,3", std::nullopt},
      {"12345678901", 1234567890},  // only 10 characters count
      {"12345678901,5", 1234567890},
      {"1234567,89", 1234567.89},
      {"     12345678", 12345},  // leading blanks are among the 10
      {"3 abc", 3},
      {"3\tabc", 3},
      {"3abc", std::nullopt},
      {"1/2", 1},
      {"2.0", 2},
      {"  -3.5  ", -3.5},
      {".5", 0.5},
      {"+5.", 5},
      {"1e3", 1000},
      {"1E3", 1000},
      {"2.5D-1", 0.25},
      {"2.5d-1", 0.25},
      {"7\r", 7},
      {"", std::nullopt},
      {"    ", std::nullopt},
      {"1e999", std::nullopt},
      {"-1e999", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"2*5", std::nullopt},
      {"/", std::nullopt},
      {"/5", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"1e", std::nullopt},
      {"e3", std::nullopt},
      {"1e3.5", std::nullopt},
  };
  for (const real_case& c : cases) {
    scripted_console sc(std::string(c.typed) + "\n" + std::to_string(kNextLine) + "\n");
    const double value = read_real(sc.get());
    if (c.value) {
      EXPECT_DOUBLE_EQ(value, *c.value) << '"' << c.typed << '"';
      EXPECT_EQ(sc.output(), "") << '"' << c.typed << '"';
    } else {
      // The message alone: the caller's prompt is not shown again.
      EXPECT_EQ(value, kNextLine) << '"' << c.typed << '"';
      EXPECT_EQ(sc.output(), kMessage) << '"' << c.typed << '"';
    }
  }
}

// A failed reading writes the message and goes on to the next line; a passed-over line is skipped
// without a message. For both, value stays 0 and is not looked at.
struct integer_case {
  const char* typed;
  enum { number, failed, passed_over } what;
  int value = 0;
};

// Unlike read_real, a blank line is no failure here, a comma ends the item ("5,7" gives 5), and a
// point or exponent is refused even when the value is whole. Both ends of the 32-bit range are
// accepted and one step beyond either fails. The lowest value is spelt -2147483647 - 1 because
// 2147483648 does not fit an int literal.
TEST(read_integer, table) {
  const integer_case cases[] = {
      {"3", integer_case::number, 3},
      {"  12  ", integer_case::number, 12},
      {"-1", integer_case::number, -1},
      {"+4", integer_case::number, 4},
      {"3 abc", integer_case::number, 3},
      {"5,7", integer_case::number, 5},
      {"5/", integer_case::number, 5},
      {"     12345678", integer_case::number, 12345678},  // no 10-character field here
      {"7\r", integer_case::number, 7},
      {"2147483647", integer_case::number, 2147483647},
      {"-2147483648", integer_case::number, -2147483647 - 1},
      {"", integer_case::passed_over},
      {"  \t ", integer_case::passed_over},
      {"3abc", integer_case::failed},
      {"2.0", integer_case::failed},
      {"abc", integer_case::failed},
      {",5", integer_case::failed},  // an empty first item
      {"/", integer_case::failed},
      {"1e3", integer_case::failed},
      {"2*5", integer_case::failed},
      {"inf", integer_case::failed},
      {"-", integer_case::failed},
      {"2147483648", integer_case::failed},
      {"-2147483649", integer_case::failed},
      {"99999999999999999999", integer_case::failed},
  };
  for (const integer_case& c : cases) {
    scripted_console sc(std::string(c.typed) + "\n" + std::to_string(kNextLine) + "\n");
    const int value = read_integer(sc.get());
    switch (c.what) {
      case integer_case::number:
        EXPECT_EQ(value, c.value) << '"' << c.typed << '"';
        EXPECT_EQ(sc.output(), "") << '"' << c.typed << '"';
        break;
      case integer_case::passed_over:
        // The value alone would not tell a skipped line from a failed one; the empty output does.
        EXPECT_EQ(value, kNextLine) << '"' << c.typed << '"';
        EXPECT_EQ(sc.output(), "") << '"' << c.typed << '"';
        break;
      case integer_case::failed:
        EXPECT_EQ(value, kNextLine) << '"' << c.typed << '"';
        EXPECT_EQ(sc.output(), kMessage) << '"' << c.typed << '"';
        break;
    }
  }
}

// Failures and blank lines do not hold the reader once the input has ended.
TEST(readers, end_of_input_throws_input_ended) {
  // The scripts end at once, after one failure, and after three failures, the blank line being one
  // of them for read_real.
  for (const char* typed : {"", "abc\n", "abc\n\n1.5,3\n"}) {
    scripted_console sc(typed);
    EXPECT_THROW(read_real(sc.get()), input_ended) << '"' << typed << '"';
  }
  // In the last script blank lines are passed over before and after the failing "2.0", and the end
  // must still be noticed.
  for (const char* typed : {"", "abc\n", "\n  \n2.0\n\n"}) {
    scripted_console sc(typed);
    EXPECT_THROW(read_integer(sc.get()), input_ended) << '"' << typed << '"';
  }
}

// One failure, one message, then the next line is read and nothing else is
// written.
TEST(readers, message_after_each_failure_only) {
  // read_real fails on "abc" and "1.5,3" and returns 7.1; read_integer then passes over the blank
  // line, fails on "x" and returns 3. That makes three messages, none of them for the blank line,
  // so the two calls must stay in this order.
  scripted_console sc("abc\n1.5,3\n7,1\n\nx\n3\n");
  EXPECT_DOUBLE_EQ(read_real(sc.get()), 7.1);
  EXPECT_EQ(read_integer(sc.get()), 3);
  EXPECT_EQ(sc.output(), kMessage + kMessage + kMessage);
}

}  // namespace
}  // namespace pinet::readers

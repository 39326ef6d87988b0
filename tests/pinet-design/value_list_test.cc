#include "value_list.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace pinet::designer {
namespace {

std::vector<double> read_each(const std::vector<std::string>& texts) {
  std::vector<double> values;
  for (const std::string& t : texts) values.push_back(std::strtod(t.c_str(), nullptr));
  return values;
}

// Every value of a range is the double its decimal reads as, whatever
// START + i*STEP would round to: 1 + 19*0.1 is 2.9000000000000004, and
// 0.7 + 0.1 is 0.7999999999999999.
TEST(ReadValueList, RangeValuesAreTheirDecimals) {
  struct Case {
    std::string range;
    std::vector<std::string> decimals;
  };
  const Case cases[] = {
      {"0.7:0.9:0.1", {"0.7", "0.8", "0.9"}},
      {"5:5:1", {"5"}},
      {"1.7:2.9:0.6", {"1.7", "2.3", "2.9"}},
      {"0.1:0.7:0.2", {"0.1", "0.3", "0.5", "0.7"}},
      {"1:2:0.3", {"1", "1.3", "1.6", "1.9"}},  // STOP not reached
      {"-0.3:0.3:0.2", {"-0.3", "-0.1", "0.1", "0.3"}},
      {"7:7.3:0.05", {"7", "7.05", "7.1", "7.15", "7.2", "7.25", "7.3"}},
      {"14.0001:14.0004:1e-4", {"14.0001", "14.0002", "14.0003", "14.0004"}},
      {"1e3:5e3:1.5e3", {"1000", "2500", "4000"}},
      {"+2.50: 3.1 :0.3", {"2.5", "2.8", "3.1"}},
      {"0:0.0000003:0.0000001", {"0", "0.0000001", "0.0000002", "0.0000003"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    const value_list list = read_value_list(c.range, 100);
    EXPECT_EQ(list.error, list_error::none);
    EXPECT_EQ(list.values, read_each(c.decimals));
  }
  // The whole of 1:6.2:0.1, as typed one by one.
  std::vector<std::string> tenths;
  for (int k = 10; k <= 62; ++k)
    tenths.push_back(std::to_string(k / 10) + "." + std::to_string(k % 10));
  EXPECT_EQ(read_value_list("1:6.2:0.1", 100).values, read_each(tenths));
}

TEST(ReadValueList, ListsAndRangesAgree) {
  EXPECT_EQ(read_value_list("1:3.1:0.3", 100).values,
            read_value_list("1,1.3,1.6,1.9,2.2,2.5,2.8,3.1", 100).values);
}

TEST(ReadValueList, ListValues) {
  struct Case {
    std::string text;
    std::vector<double> values;
  };
  const Case cases[] = {
      {"7.1", {7.1}},
      {"1.85,3.6,7.1", {1.85, 3.6, 7.1}},
      {" 2 , +3e2,-1", {2, 300, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const value_list list = read_value_list(c.text, 100);
    EXPECT_EQ(list.error, list_error::none);
    EXPECT_EQ(list.values, c.values);
  }
}

TEST(ReadValueList, Refusals) {
  struct Case {
    std::string text;
    list_error error;
  };
  const Case cases[] = {
      {"", list_error::not_a_number},
      {"1,,2", list_error::not_a_number},
      {"1,", list_error::not_a_number},
      {"abc", list_error::not_a_number},
      {"7,1.2.3", list_error::not_a_number},
      {"1e", list_error::not_a_number},
      {"0x10", list_error::not_a_number},
      {"++1", list_error::not_a_number},
      {"+-1", list_error::not_a_number},
      {"1:+-2:1", list_error::not_a_number},
      {"nan", list_error::not_a_number},
      {"inf", list_error::not_a_number},
      {"1e999", list_error::not_a_number},
      {"1:x:1", list_error::not_a_number},
      {"1:2", list_error::range_form},
      {"1:2:3:4", list_error::range_form},
      {"1,2:3:1", list_error::range_in_list},
      {"1:2:0", list_error::step_not_positive},
      {"1:2:-1", list_error::step_not_positive},
      {"2:1:0.1", list_error::stop_below_start},
      {"1:1000:1", list_error::too_many},
      {"1,2,3,4,5,6,7,8,9,10,11", list_error::too_many},
      {"0:1e300:1e-300", list_error::too_many},  // refused before any value is made
      // More than 18 digits from the largest place to the finest.
      {"1e300:1e300:1", list_error::range_too_fine},
      {"1:2:0.1000000000000000001", list_error::range_too_fine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const value_list list = read_value_list(c.text, 10);
    EXPECT_EQ(list.error, c.error);
    EXPECT_TRUE(list.values.empty());
  }
  EXPECT_EQ(read_value_list("1,x", 10).bad, "x");
}

// How many values a refused text would give, for the message.
TEST(ReadValueList, TooManySaysHowMany) {
  EXPECT_EQ(read_value_list("1:1000:1", 10).asked, 1000);
  EXPECT_EQ(read_value_list("0.1:60:0.00001", 10).asked, 5990001);
  EXPECT_EQ(read_value_list("1,2,3,4,5,6,7,8,9,10,11", 10).asked, 11);
}

TEST(ReadValueList, AtMostTheCountAllowed) {
  EXPECT_EQ(read_value_list("1:10:1", 10).values.size(), 10u);
  EXPECT_EQ(read_value_list("1:11:1", 10).error, list_error::too_many);
  EXPECT_EQ(read_value_list("1,2,3,4,5,6,7,8,9,10", 10).values.size(), 10u);
}

}  // namespace
}  // namespace pinet::designer

#include "value_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pinet::designer {
namespace {

TEST(ReadValueList, Values) {
  struct Case {
    std::string text;
    std::vector<double> values;
  };
  const Case cases[] = {
      {"7.1", {7.1}},
      {"1.85,3.6,7.1", {1.85, 3.6, 7.1}},
      {" 2 , +3e2,-1", {2, 300, -1}},
      {"1:2:0.5", {1, 1.5, 2}},
      {"5:5:1", {5}},
      {"1:2:0.3", {1, 1.3, 1 + 2 * 0.3, 1 + 3 * 0.3}},  // STOP not reached
      // Each value from its index: 0.1 + 2*0.2 is 0.5, where adding 0.2 twice
      // gives 0.5000000000000001.
      {"0.1:0.5:0.2", {0.1, 0.1 + 0.2, 0.5}},
      {"0:1:0.1", {0, 0.1, 0.2, 3 * 0.1, 0.4, 0.5, 6 * 0.1, 7 * 0.1, 0.8, 0.9, 1}},
      // 0.1 + 3*0.2 is 0.7000000000000001: within 1e-9 of STOP, it is STOP.
      {"0.1:0.7:0.2", {0.1, 0.1 + 0.2, 0.1 + 2 * 0.2, 0.7}},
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const value_list list = read_value_list(c.text, 10);
    EXPECT_EQ(list.error, c.error);
    EXPECT_TRUE(list.values.empty());
  }
  EXPECT_EQ(read_value_list("1,x", 10).bad, "x");
}

TEST(ReadValueList, AtMostTheCountAllowed) {
  EXPECT_EQ(read_value_list("1:10:1", 10).values.size(), 10u);
  EXPECT_EQ(read_value_list("1:11:1", 10).error, list_error::too_many);
  EXPECT_EQ(read_value_list("1,2,3,4,5,6,7,8,9,10", 10).values.size(), 10u);
}

}  // namespace
}  // namespace pinet::designer

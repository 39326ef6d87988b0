#include "command_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "program_run.h"

namespace pinet::designer {
namespace {

using in_process::run_output;
using json = nlohmann::ordered_json;

run_output run_coils(const std::string& command_line) {
  return in_process::run_words(in_process::words_of(command_line));
}

// The typical design, its Qs left to each case.
const std::string kCoilTypical =
    "--freq 7 --rin 2000 --rload 50 --qn1 12 --qn2 3 --pin 100 --lang en";
const std::string kCoilGiven = kCoilTypical + " --q01 200 --q02 200";

json coil_design(const run_output& r) {
  return json::parse(r.out).at(0);
}

TEST(CoilOptions, RefusalsExitTwoWithTheReasonAndNothingOnStandardOutput) {
  struct Case {
    std::string args;
    std::string message;  // a part of standard error
  };
  const Case cases[] = {
      {kCoilGiven + " --coil air --former-mm 50 --shape 1 --pitch-wires 2", "leave nothing free"},
      {kCoilGiven + " --coil air --former-mm 50 --shape 1 --turns whole", "leave nothing free"},
      {kCoilGiven + " --coil toroid", "needs a --core of: T-50-2"},
      {kCoilGiven + " --coil toroid --core T-1-1", "needs a --core of"},
      {kCoilGiven + " --coil toroid --core T-200-2 --former-mm 50", "are for --coil air"},
      {kCoilGiven + " --coil air --core T-200-2", "--core is for --coil toroid"},
      {kCoilGiven + " --former-mm 50", "need --coil"},
      {kCoilTypical + " --q0 estimated", "needs --coil air"},
      {kCoilGiven + " --coil air --q0 estimated", "--q01 and --q02 are not given"},
      {kCoilTypical + " --coil toroid --core T-200-2 --q0 estimated", "no Q estimate for a toroid"},
      {kCoilTypical + " --coil air", "--q01 is required"},
      {kCoilGiven + " --coil air --wire-mm 0", "above 0"},
      {kCoilGiven + " --coil air --shape nan", "above 0"},
      {kCoilGiven + " --coil air --current-density inf", "above 0"},
      {kCoilGiven + " --coil coax", "--coil"},
      // Found while winding: no wire of the table, or a Q outside the box.
      {"--freq 7 --rin 2000 --rload 50 --qn1 12 --qn2 3 --pin 25000 --q01 200 --q02 200 "
       "--coil air",
       "no wire of the table"},
      {"--freq 7 --rin 2000 --rload 50 --qn1 12 --qn2 3 --pin 1500 --coil air --q0 estimated",
       "estimated unloaded Q of L1"},
      {kCoilGiven + " --coil air --former-mm 3000", "less than one turn"},
  };
  for (const Case& c : cases) {
    const run_output r = run_coils(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
  }
}

TEST(CoilOptions, TheBlockAppearsOnlyWithCoilAndLeavesTheDesignAsItWas) {
  const json plain = coil_design(run_coils(kCoilGiven + " --format json"));
  EXPECT_FALSE(plain.contains("coils"));
  const json with = coil_design(run_coils(kCoilGiven + " --format json --coil air"));
  json without_block = with;
  without_block.erase("coils");
  EXPECT_EQ(without_block, plain);
  const json& L1 = with["coils"]["L1"];
  EXPECT_EQ(L1["kind"], "air");
  EXPECT_NEAR(L1["L_uH"].get<double>() / with["L1_uH"].get<double>(), 1, 1e-9);
  EXPECT_EQ(L1["wire_mm"], 2.0);
  EXPECT_EQ(L1["wire_awg"], 12.0);
  EXPECT_TRUE(L1["B_mT"].is_null());
  EXPECT_FALSE(with["coils"].contains("Q01_used"));
  const json toroid =
      coil_design(run_coils(kCoilGiven + " --format json --coil toroid --core T-200-2"));
  EXPECT_EQ(toroid["coils"]["L2"]["core"], "T-200-2");
  EXPECT_EQ(toroid["coils"]["L2"]["AL_spread_pct"], 10.0);
  EXPECT_TRUE(toroid["coils"]["L2"]["Q_estimated"].is_null());
}

TEST(CoilOptions, EstimatedQsAreTheDesignsOwn) {
  const json d = coil_design(run_coils(kCoilTypical + " --format json --coil air --q0 estimated"));
  const json& coils = d["coils"];
  EXPECT_EQ(d["inputs"]["Q01"], coils["Q01_used"]);
  EXPECT_EQ(d["inputs"]["Q02"], coils["Q02_used"]);
  EXPECT_NEAR(coils["L1"]["Q_estimated"].get<double>() / coils["Q01_used"].get<double>(), 1, 1e-6);
  EXPECT_GE(coils["iterations"].get<double>(), 2);
  EXPECT_TRUE(coils["note"].is_null());
  // Better coils than Q 200: more of the power reaches the load.
  const json at_200 = coil_design(run_coils(kCoilGiven + " --format json"));
  EXPECT_GT(d["efficiency_pct"].get<double>(), at_200["efficiency_pct"].get<double>());
}

TEST(CoilOptions, CsvColumnsTableAndChart) {
  const run_output csv = run_coils(kCoilGiven + " --format csv --coil air");
  const std::string header = csv.out.substr(0, csv.out.find("\r\n"));
  EXPECT_NE(header.find(",coils.L1.kind,coils.L1.turns,"), std::string::npos);
  EXPECT_NE(header.find(",coils.L2.warnings"), std::string::npos);
  EXPECT_EQ(header.find("Q01_used"), std::string::npos);
  EXPECT_NE(run_coils(kCoilTypical + " --format csv --coil air --q0 estimated")
                .out.find("coils.iterations"),
            std::string::npos);
  // One design: the winding table, turns to 0.01 turn.
  const run_output table = run_coils(kCoilGiven + " --coil air");
  EXPECT_NE(table.out.find("Coil windings"), std::string::npos);
  EXPECT_NE(table.out.find("turns                          14.52         11.77"), std::string::npos)
      << table.out;
  EXPECT_NE(table.out.find("L1: the apparent inductance at F differs"), std::string::npos);
  // Several: the chart has the block's rows.
  const run_output chart = run_coils(
      "--freq 3.6,7 --rin 2000 --rload 50 --qn1 12 --qn2 3 --pin 100 --lang en "
      "--q01 200 --q02 200 --coil air");
  EXPECT_EQ(chart.status, 0) << chart.err;
  EXPECT_NE(chart.out.find("L2: wire diameter, mm"), std::string::npos);
}

TEST(CoilOptions, SameOutputOnAnyNumberOfThreads) {
  const std::string map =
      "--freq 3:7:1 --rin 2000 --rload 50 --qn1 10,12 --qn2 3 --pin 100 "
      "--lang en --coil air --q0 estimated --format jsonl";
  const run_output one = run_coils(map + " --threads 1");
  const run_output two = run_coils(map + " --threads 2");
  EXPECT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(one.out, two.out);
}

}  // namespace
}  // namespace pinet::designer

// Korvani Sudoku. Licensed under the MIT licence.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/commands.h"
#include "support/cli_run.h"

namespace korvani::cli {
namespace {

constexpr std::string_view kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

korvani::testing::CliRun Solve(std::vector<std::string> args, const std::string& input = "") {
  args.insert(args.begin(), "solve");
  return korvani::testing::RunCliArgs(args, input);
}

TEST(SolveCommand, BadLinesAreNamedAndTheOthersStillSolved) {
  // A blank line is skipped but counted, so the lines named are the lines
  // an editor shows.
  const std::string input = std::string(kPuzzle) + "\n" + std::string(80, '0') + "\n\n" +
                            std::string(80, '0') + "x\n" + std::string(kPuzzle) + "\n";
  const korvani::testing::CliRun run = Solve({"--json"}, input);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "korvani-cli: solve: line 2: has 80 characters; a grid has 81 (9x9) or 256 (16x16)\n"
            "korvani-cli: solve: line 4: character 'x' at position 81 is not a digit of a 9x9 "
            "grid\n");
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2);
}

TEST(SolveCommand, DotsAreEmptyCellsAndTheGridIsEchoedAsGiven) {
  std::string dotted(kPuzzle);
  std::replace(dotted.begin(), dotted.end(), '0', '.');
  const korvani::testing::CliRun run = Solve({"--json", dotted});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("{\"grid\": \"" + dotted + "\", \"solved\": true"));
}

TEST(SolveCommand, CountTellsNoneOneOrMore) {
  std::string none(81, '0');
  none.replace(0, 8, "12345678");
  none[17] = '9';  // A9 can only be 9, which column 9 already holds
  const korvani::testing::CliRun run =
      Solve({"--count", std::string(kPuzzle), std::string(81, '0'), none});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "1\n2 or more\n0\n");
}

TEST(SolveCommand, ReadablePrintsTheLogAndASummary) {
  const korvani::testing::CliRun run = Solve({std::string(kPuzzle)});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Solving using method 1\n"), std::string::npos);
  EXPECT_NE(run.out.find("Solved; difficulty score "), std::string::npos);
}

TEST(SolveCommand, UnknownOptionIsAUsageError) {
  const korvani::testing::CliRun run = Solve({"--fast"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("unknown option '--fast'"), std::string::npos);
}

}  // namespace
}  // namespace korvani::cli

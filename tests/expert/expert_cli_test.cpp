// Korvani Sudoku. Licensed under the MIT licence.
// korvani-cli with --expert: grade --rating and the expert solve.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "engine/expert/expert_solver.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace korvani::testing {
namespace {

constexpr std::string_view kPuzzle =
    "000080000002000500000702000500000003036000740900000002300801007008040900095030680";

using korvani::testing::CliRun;
using korvani::testing::RunCliArgs;

TEST(ExpertCli, GradeRatingPrintsTheRatingAfterTheLevel) {
  const CliRun text =
      RunCliArgs({"--seed", "1", "--expert", "grade", "--rating", std::string(kPuzzle)});
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out, "6 beyond the techniques this program uses; rating 6.6\n");
  const CliRun json =
      RunCliArgs({"--seed", "1", "--expert", "grade", "--rating", "--json", std::string(kPuzzle)});
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find(",\"rating\":6.6,\"rating_technique\":\"Y-Cycle\"}"), std::string::npos)
      << json.out;
}

TEST(ExpertCli, WithoutExpertEveryGradeIsAsBefore) {
  const CliRun plain = RunCliArgs({"--seed", "1", "grade", std::string(kPuzzle)});
  const CliRun expert = RunCliArgs({"--seed", "1", "--expert", "grade", std::string(kPuzzle)});
  EXPECT_EQ(plain.out, expert.out);
  EXPECT_EQ(plain.out.find("rating"), std::string::npos);
  const CliRun refused = RunCliArgs({"grade", "--rating", std::string(kPuzzle)});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("--expert"), std::string::npos);
}

TEST(ExpertCli, GradeRatingOfGridsTheExpertSetCannotRate) {
  const std::string open16(256, '0');
  const CliRun run = RunCliArgs(
      {"--seed", "1", "--expert", "grade", "--rating", "--runs", "1", "1" + std::string(80, '0')});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("; no rating (more than one solution)\n"), std::string::npos) << run.out;
  const CliRun json = RunCliArgs({"--seed", "1", "--expert", "grade", "--rating", "--json",
                                  "--runs", "1", "1" + std::string(80, '0')});
  EXPECT_NE(json.out.find("\"rating\":null"), std::string::npos) << json.out;
}

TEST(ExpertCli, SolveWritesTheExpertLogAndTheRating) {
  const CliRun run = RunCliArgs({"--expert", "solve", std::string(kPuzzle)});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\nSolving using Y-Cycle\n"), std::string::npos);
  EXPECT_NE(run.out.find("Solved; rating 6.6 (Y-Cycle); 65 steps\n"), std::string::npos);
  EXPECT_EQ(run.out.find('\r'), std::string::npos);
  const CliRun json = RunCliArgs({"--expert", "solve", "--json", std::string(kPuzzle)});
  EXPECT_TRUE(
      json.out.starts_with("{\"grid\": \"" + std::string(kPuzzle) +
                           "\", \"solved\": true, \"rating\": 6.6, \"hardest\": \"Y-Cycle\""))
      << json.out.substr(0, 200);
}

TEST(ExpertCli, SolveRefusesWhatTheExpertSetCannotDo) {
  const CliRun big = RunCliArgs({"--expert", "solve", std::string(256, '0')});
  EXPECT_EQ(big.status, 1);
  EXPECT_NE(big.err.find("grid 1: the expert techniques solve 9x9 grids only"), std::string::npos)
      << big.err;
  const CliRun hint = RunCliArgs({"--expert", "solve", "--hint", std::string(kPuzzle)});
  EXPECT_EQ(hint.status, 2);
  EXPECT_NE(hint.err.find("--guess and --hint are not available with --expert"), std::string::npos);
  // Counting solutions is no matter of technique: it works as before.
  EXPECT_EQ(RunCliArgs({"--expert", "solve", "--count", std::string(kPuzzle)}).out, "1\n");
}

TEST(ExpertCli, BookGetDealsTheLevelsBeyondHardByName) {
  TempFolder folder("korvani_expert_cli");
  const std::string book = folder.PathOf("book.ini");
  const CliRun got =
      RunCliArgs({"--seed", "5", "--profile", book, "--expert", "book", "get", "fiendish"});
  ASSERT_EQ(got.status, 0) << got.err;
  ASSERT_EQ(got.out.size(), 82u) << got.out;
  const expert::ExpertRating rating = expert::ExpertSolver().Rate(got.out.substr(0, 81));
  EXPECT_EQ(rating.outcome, expert::ExpertOutcome::kSolved);
  EXPECT_GE(rating.rating, 50);
  EXPECT_LE(rating.rating, 69);
  const CliRun count = RunCliArgs({"--profile", book, "book", "count", "--size", "9"});
  EXPECT_NE(count.out.find("\n9x9 Fiendish 1\n"), std::string::npos) << count.out;
  EXPECT_EQ(count.out.find("Tough"), std::string::npos) << count.out;

  struct Refused {
    std::vector<std::string> args;
    std::string_view said;
  };
  for (const Refused& r :
       {Refused{{"--profile", book, "book", "get", "Fiendish"}, "korvani-cli --expert"},
        Refused{{"--profile", book, "--expert", "book", "get", "Tough", "--size", "16"},
                "9x9 grids only"},
        Refused{{"--profile", book, "--expert", "book", "get", "Fiendishly"},
                "not 'Fiendishly'"}}) {
    const CliRun run = RunCliArgs(r.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(r.said), std::string::npos) << run.err;
  }
}

// Extreme puzzles are too rare to make: the book is filled from a file, a
// line each, by store, which files each puzzle under the band of its rating.
TEST(ExpertCli, StoreFillsTheBandsFromAFileAndExtremeIsDealtOnlyFromTheBook) {
  TempFolder folder("korvani_expert_cli");
  const std::string book = folder.PathOf("book.ini");
  const CliRun empty = RunCliArgs({"--profile", book, "--expert", "book", "get", "extreme"});
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.out, "");
  EXPECT_NE(empty.err.find("korvani-cli --expert book store < FILE"), std::string::npos)
      << empty.err;

  const std::string file =
      "030010040000597000001804600020000010100050006003000400087000590002060800000209000 9.0\n"
      "\n"
      "004070900700020008000000000003902500450000029090107080040000030006304200900080001\n"
      "11\n";
  const CliRun stored = RunCliArgs({"--profile", book, "--expert", "book", "store"}, file);
  EXPECT_EQ(stored.status, 1) << "the line that is no grid fails the run";
  EXPECT_EQ(stored.out, "Puzzle saved as Extreme\nPuzzle saved as Diabolical\n");
  EXPECT_NE(stored.err.find("korvani-cli: book store: line 4: "), std::string::npos) << stored.err;
  const CliRun count = RunCliArgs({"--profile", book, "book", "count", "--size", "9"});
  EXPECT_NE(count.out.find("\n9x9 Diabolical 1\n9x9 Extreme 1\n"), std::string::npos) << count.out;
  const CliRun got = RunCliArgs({"--profile", book, "--expert", "book", "get", "Extreme"});
  ASSERT_EQ(got.status, 0) << got.err;
  EXPECT_EQ(expert::ExpertSolver().Rate(got.out.substr(0, 81)).rating, 90);
  // Without the expert set, the same grid is graded and filed by its level.
  const CliRun plain = RunCliArgs(
      {"--profile", book, "book", "store",
       "030010040000597000001804600020000010100050006003000400087000590002060800000209000"});
  EXPECT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(plain.out.find("Extreme"), std::string::npos) << plain.out;
}

TEST(ExpertCli, GenerateMakesPuzzlesOfABandTheSameForAnyJobs) {
  const CliRun one = RunCliArgs({"--seed", "3", "--expert", "generate", "Diabolical", "--count",
                                 "3", "--json", "--jobs", "1"});
  ASSERT_EQ(one.status, 0) << one.err;
  const CliRun two = RunCliArgs({"--seed", "3", "--expert", "generate", "Diabolical", "--count",
                                 "3", "--json", "--jobs", "2"});
  EXPECT_EQ(one.out, two.out);
  std::istringstream lines(one.out);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    const std::string puzzle = line.substr(line.find("\"puzzle\":\"") + 10, 81);
    const expert::ExpertRating rating = expert::ExpertSolver().Rate(puzzle);
    EXPECT_TRUE(rating.unique_solution);
    EXPECT_GE(rating.rating, 70) << line;
    EXPECT_NE(
        line.find("\"level\":\"Diabolical\",\"rating\":" + expert::FormatRating(rating.rating)),
        std::string::npos)
        << line;
  }
  EXPECT_EQ(count, 3);

  for (const std::vector<std::string>& refused :
       {std::vector<std::string>{"generate", "Tough"},
        std::vector<std::string>{"--expert", "generate", "Tough", "--size", "16"},
        std::vector<std::string>{"--expert", "generate", "Tough", "--quick"}}) {
    const CliRun run = RunCliArgs(refused);
    EXPECT_EQ(run.status, 2) << refused.back();
    EXPECT_TRUE(run.out.empty());
  }
}

}  // namespace
}  // namespace korvani::testing

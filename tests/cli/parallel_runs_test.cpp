// Korvani Sudoku. Licensed under the MIT licence.
// Runs spread over threads and machines: the output of solve, grade and
// generate is the same for any --jobs, the shards of a generate run make
// together what one run makes, and a long run tells its progress on a
// terminal only.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/progress_line.h"
#include "support/cli_run.h"
#include "support/corpus.h"

namespace korvani::cli {
namespace {

using korvani::testing::CliRun;
using korvani::testing::RunCliArgs;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Grids of both sizes, hard and easy ones, two that are refused, and a
// blank line: the refusals must stay in their places too.
std::string MixedInput() {
  std::string input;
  const std::vector<std::string> nine = korvani::testing::CorpusGrids("se_bank_rated_9x9.txt", 24);
  const std::vector<std::string> hardest =
      korvani::testing::CorpusGrids("norvig_hardest_9x9.txt", 4);
  const std::vector<std::string> sixteen =
      korvani::testing::CorpusGrids("gecode_janko_16x16.txt", 3);
  for (std::size_t i = 0; i < nine.size(); ++i) {
    input += nine[i] + "\n";
    if (i == 5) input += "12345\n\n";
    if (i % 8 == 0) input += sixteen[i / 8] + "\n";
    if (i % 6 == 0) input += hardest[i / 6] + "\n";
  }
  return input + "11" + nine[0].substr(2) + "\n";
}

TEST(ParallelRunsTest, SolveAndGradeWriteTheSameForAnyNumberOfJobs) {
  const std::string input = MixedInput();
  const std::vector<std::vector<std::string>> commands = {
      {"solve", "--json"},
      {"solve", "--hint"},
      {"solve", "--count"},
      {"--seed", "5", "grade", "--json", "--runs", "3"},
      {"--seed", "5", "grade", "--verbose"},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command[command.size() - 2] + " " + command.back());
    const CliRun one = RunCliArgs(With(command, {"--jobs", "1"}), input);
    EXPECT_EQ(one.status, 1);  // the refused lines
    EXPECT_NE(one.err.find(": line 9: has 5 characters"), std::string::npos) << one.err;
    for (const char* jobs : {"2", "3", "8"}) {
      const CliRun many = RunCliArgs(With(command, {"--jobs", jobs}), input);
      EXPECT_EQ(many.status, one.status);
      EXPECT_EQ(many.out, one.out) << jobs << " jobs";
      EXPECT_EQ(many.err, one.err) << jobs << " jobs";
    }
  }
}

// A grid's grade depends on the seed and its place in the input alone:
// the grids before it do not move its shuffles.
TEST(ParallelRunsTest, EachGridIsGradedFromItsOwnStream) {
  const std::vector<std::string> grids = korvani::testing::CorpusGrids("se_bank_rated_9x9.txt", 4);
  const CliRun all = RunCliArgs(With({"--seed", "8", "grade", "--json"}, grids));
  ASSERT_EQ(all.status, 0) << all.err;
  const std::vector<std::string> lines = Lines(all.out);
  ASSERT_EQ(lines.size(), 4u);
  const CliRun first = RunCliArgs({"--seed", "8", "grade", "--json", grids[0]});
  EXPECT_EQ(first.out, lines[0] + "\n");
  // The same grid in another place is shuffled otherwise.
  const CliRun moved = RunCliArgs({"--seed", "8", "grade", "--json", grids[1], grids[0]});
  EXPECT_NE(Lines(moved.out)[1], lines[0]);
}

TEST(ParallelRunsTest, GenerateWritesTheSameForAnyNumberOfJobs) {
  const std::vector<std::vector<std::string>> commands = {
      {"--seed", "21", "generate", "2", "--count", "6", "--json", "--verbose"},
      {"--seed", "21", "generate", "4", "--count", "4", "--quick"},
      {"--seed", "21", "generate", "1", "--count", "2", "--size", "16"},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command[3]);
    const CliRun one = RunCliArgs(With(command, {"--jobs", "1"}));
    ASSERT_EQ(one.status, 0) << one.err;
    for (const char* jobs : {"2", "5"}) {
      EXPECT_EQ(RunCliArgs(With(command, {"--jobs", jobs})).out, one.out) << jobs << " jobs";
    }
  }
}

// Puzzle k of a run does not depend on how many come after it, nor on
// --verbose, whose grades draw on from the puzzle's own stream.
TEST(ParallelRunsTest, EachPuzzleComesFromTheSeedAndItsNumberAlone) {
  const std::vector<std::string> three =
      Lines(RunCliArgs({"--seed", "4", "generate", "1", "--count", "3"}).out);
  const std::vector<std::string> five =
      Lines(RunCliArgs({"--seed", "4", "generate", "1", "--count", "5"}).out);
  ASSERT_EQ(three.size(), 3u);
  ASSERT_EQ(five.size(), 5u);
  EXPECT_TRUE(std::equal(three.begin(), three.end(), five.begin()));
  EXPECT_EQ(std::set<std::string>(five.begin(), five.end()).size(), 5u);

  const std::vector<std::string> verbose =
      Lines(RunCliArgs({"--seed", "4", "generate", "1", "--count", "3", "--verbose"}).out);
  ASSERT_EQ(verbose.size(), 6u);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(verbose[2 * k], three[k]);
}

TEST(ParallelRunsTest, ShardsTogetherMakeWhatOneRunMakes) {
  const std::vector<std::string> run = {"--seed", "13", "generate", "mild", "--count", "7"};
  const std::vector<std::string> whole = Lines(RunCliArgs(run).out);
  ASSERT_EQ(whole.size(), 7u);
  for (int shards : {1, 2, 3, 7, 10}) {
    SCOPED_TRACE(std::to_string(shards) + " shards");
    // Shard i holds puzzles i, i + N, i + 2N, ...: taking their lines in
    // turn, as `paste -d '\n'` does, gives the one run's order.
    std::vector<std::vector<std::string>> parts;
    for (int i = 0; i < shards; ++i) {
      const CliRun part =
          RunCliArgs(With(run, {"--shard", std::to_string(i) + "/" + std::to_string(shards),
                                "--jobs", std::to_string(1 + i % 2)}));
      ASSERT_EQ(part.status, 0) << part.err;
      parts.push_back(Lines(part.out));
    }
    std::vector<std::string> merged;
    for (std::size_t row = 0; merged.size() < whole.size() && row < whole.size(); ++row) {
      for (const auto& part : parts) {
        if (row < part.size()) merged.push_back(part[row]);
      }
    }
    EXPECT_EQ(merged, whole);
    std::size_t total = 0;
    for (const auto& part : parts) total += part.size();
    EXPECT_EQ(total, whole.size());  // no puzzle twice
  }
}

TEST(ParallelRunsTest, BadJobsAndShardsAreUsageErrors) {
  const std::string grid = korvani::testing::CorpusGrids("se_bank_rated_9x9.txt", 1)[0];
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      // --jobs is the program's, wherever it stands.
      {{"solve", "--jobs", "0", grid}, "--jobs takes a number from 1 to 1024, not '0'"},
      {{"grade", grid, "--jobs", "many"}, "--jobs takes a number from 1 to 1024, not 'many'"},
      {{"generate", "1", "--jobs"}, "--jobs needs a value"},
      {{"--jobs", "2", "generate", "1", "--jobs", "3"}, "--jobs is given more than once"},
      {{"book", "fill", "1", "--jobs", "0"}, "--jobs takes a number from 1 to 1024, not '0'"},
      {{"--seed", "1", "generate", "1", "--count", "4", "--shard", "4/4"},
       "generate: --shard takes I/N, two whole numbers with 0 <= I < N, not '4/4'"},
      {{"--seed", "1", "generate", "1", "--shard", "1"},
       "generate: --shard takes I/N, two whole numbers with 0 <= I < N, not '1'"},
      {{"--seed", "1", "generate", "1", "--shard", "-1/2"},
       "generate: --shard takes I/N, two whole numbers with 0 <= I < N, not '-1/2'"},
      {{"generate", "1", "--count", "4", "--shard", "1/2"},
       "generate: --shard needs --seed: every shard must work on the same run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CliRun r = RunCliArgs(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    const std::string help = c.message.starts_with("generate") ? "generate " : "";
    EXPECT_EQ(r.err, "korvani-cli: " + c.message + " (see korvani-cli " + help + "--help)\n");
  }
}

TEST(ParallelRunsTest, TheProgressLineShowsOnATerminalOnlyAndIsErasedAtTheEnd) {
  const std::vector<std::string> grids = korvani::testing::CorpusGrids("se_bank_rated_9x9.txt", 3);
  const std::vector<std::string> grade = With({"--seed", "1", "grade"}, grids);
  const CliRun plain = RunCliArgs(grade);
  ASSERT_EQ(plain.status, 0);
  EXPECT_EQ(plain.err, "");

  const CliRun shown = RunCliArgs(grade, "", {.out = false, .err = true});
  EXPECT_EQ(shown.out, plain.out);
  EXPECT_EQ(shown.err.rfind("\rgrade: 0 grids", 0), 0u) << shown.err;
  // Erased: the last thing on the line is blanks and a carriage return.
  EXPECT_EQ(shown.err.back(), '\r');
  EXPECT_EQ(shown.err.find('\n'), std::string::npos);

  EXPECT_EQ(RunCliArgs(With(grade, {"--quiet"}), "", {.out = false, .err = true}).err, "");
  const CliRun generate =
      RunCliArgs({"--seed", "1", "generate", "0", "--count", "2"}, "", {.out = true, .err = true});
  EXPECT_EQ(generate.err.rfind("\rgenerate: 0/2 puzzles", 0), 0u) << generate.err;
}

TEST(ProgressLineTest, TellsDoneOfTotalTheRateAndTheTimeLeft) {
  using std::chrono::duration;
  struct Case {
    std::size_t done;
    std::optional<std::size_t> total;
    double seconds;
    std::string text;
  } cases[] = {
      {0, 1000, 0.0, "generate: 0/1000 puzzles"},
      {120, 1000, 10.0, "generate: 120/1000 puzzles, 12/s, 1:13 left"},
      {3, 10, 2.0, "generate: 3/10 puzzles, 1.5/s, 0:05 left"},
      {10, 10, 2.0, "generate: 10/10 puzzles, 5.0/s"},
      {1, 4000, 1.0, "generate: 1/4000 puzzles, 1.0/s, 1:06:39 left"},
      {7, std::nullopt, 2.0, "generate: 7 puzzles, 3.5/s"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        ProgressLine::Text("generate", "puzzles", c.done, c.total, duration<double>(c.seconds)),
        c.text);
  }
}

}  // namespace
}  // namespace korvani::cli

// Korvani Sudoku. Licensed under the MIT licence.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace korvani::cli {
namespace {

using korvani::testing::CliRun;
using korvani::testing::RunCliArgs;

// Rated 1.2 in the public bank: singles only.
const std::string kSinglesPuzzle =
    "050703060007000800000816000000030000005000100730040086906000204840572093000409000";

// Splits text at each '\n' with getline, so a final line end adds no empty entry, blank lines
// inside stay as "", and empty text gives an empty vector.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Each case is a malformed argument list for grade, generate or book. Every one must give status
// 2, a single usage line on stderr and nothing on stdout.
TEST(CreatorCommandsTest, BadArgumentsGiveUsageAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"grade", "--runs", "0", kSinglesPuzzle},
      {"grade", "--runs"},
      {"grade", "--fast", kSinglesPuzzle},
      {"generate"},
      {"generate", "5"},
      {"generate", "-1"},
      {"generate", "1", "2"},
      {"generate", "1", "--size", "12"},
      {"generate", "1", "--count", "0"},
      {"book"},
      {"book", "lend"},
      {"book", "get"},
      {"book", "get", "7"},
      {"book", "count", "extra"},
  };
  for (const auto& args : cases) {
    const CliRun r = RunCliArgs(args);
    // The failure message shows the first two arguments so the case can be told apart; args[1] is
    // guarded because {"generate"} and {"book"} have only one element.
    EXPECT_EQ(r.status, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    // One line, in the one form, pointing at the command's help.
    EXPECT_EQ(r.err.rfind("korvani-cli: " + args[0] + ": ", 0), 0u) << r.err;
    EXPECT_TRUE(r.err.ends_with(" (see korvani-cli " + args[0] + " --help)\n")) << r.err;
    // Exactly one '\n' means the whole message is one line, the one ending checked just above.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

// Global options are checked before any command runs. A failing case must leave stdout empty and
// put its message somewhere in stderr.
TEST(CreatorCommandsTest, GlobalOptionsAreCheckedBeforeTheCommandRuns) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;  // "" when the run succeeds
  };
  const std::vector<Case> cases = {
      {{"--seed"}, 2, "korvani-cli: --seed needs a value (see korvani-cli --help)\n"},
      {{"--seed", "--profile", "x", "solve"}, 2, "korvani-cli: --seed needs a value"},
      {{"--profile"}, 2, "korvani-cli: --profile needs a value (see korvani-cli --help)\n"},
      {{"--seed", "-3", "generate", "0"}, 2, "korvani-cli: --seed takes a whole number, not '-3'"},
      {{"--seed", "18446744073709551616", "generate", "0"}, 2, "takes a whole number"},
      {{"--seed", "7"},
       2,
       "usage: korvani-cli [--seed N] [--profile PATH] [--expert] [--jobs N] [--quiet] COMMAND"},
      {{"--seed", "7", "lend"}, 2, "korvani-cli: unknown command 'lend'"},
      // The whole range of a seed is taken.
      {{"--seed", "18446744073709551615", "generate", "0"}, 0, ""},
  };
  // The trace shows the first and last argument, which is enough to tell the cases apart.
  for (const Case& c : cases) {
    const CliRun r = RunCliArgs(c.args);
    EXPECT_EQ(r.status, c.status) << c.args.front() << " " << c.args.back();
    // An empty message marks the success case, which must print exactly one puzzle line: the
    // largest 64-bit seed, 18446744073709551615, is taken, while 18446744073709551616, one more,
    // is refused.
    if (c.message.empty()) {
      EXPECT_EQ(r.err, "");
      EXPECT_EQ(Lines(r.out).size(), 1u);
    } else {
      // The check uses find rather than equality because several expected messages are only part
      // of the text, such as the usage line.
      EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
      EXPECT_EQ(r.out, "");
    }
  }
}

TEST(CreatorCommandsTest, BadGridsAreNamedAndGiveStatusOne) {
  // Two grids are given: the 5-character one is refused and named as grid 1, and the good one
  // after it is still graded, yet the run ends with status 1.
  const CliRun r = RunCliArgs({"--seed", "1", "grade", "12345", kSinglesPuzzle});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "korvani-cli: grade: grid 1: has 5 characters; a grid has 81 (9x9) or 256 (16x16)\n");
  EXPECT_EQ(Lines(r.out).size(), 1u);  // the good grid is still graded

  // Replacing the first two characters of the puzzle with "11" puts the digit 1 in both A1 and A2,
  // so the row check names both cells.
  const std::string twice = "11" + kSinglesPuzzle.substr(2);
  const CliRun store = RunCliArgs({"book", "store", twice});
  EXPECT_EQ(store.status, 1);
  EXPECT_EQ(store.err, "korvani-cli: book store: grid 1: has 1 twice in row A (A1 and A2)\n");
}

TEST(CreatorCommandsTest, GradePrintsLevelAndNameAndRunsInJson) {
  const CliRun plain = RunCliArgs({"--seed", "3", "grade", kSinglesPuzzle});
  ASSERT_EQ(plain.status, 0) << plain.err;
  const std::vector<std::string> lines = Lines(plain.out);
  ASSERT_EQ(lines.size(), 1u);
  // The level comes from shuffled runs, so three neighbouring levels are accepted for this
  // singles-only puzzle.
  EXPECT_TRUE(lines[0] == "0 Easy" || lines[0] == "1 Mild" || lines[0] == "2 Moderate") << lines[0];

  // Each '0' becomes '.', so this checks that '.' is read as an empty cell and that the JSON
  // "grid" field is written back with '0' digits.
  const std::string dotted = [] {
    std::string s = kSinglesPuzzle;
    for (char& ch : s) ch = ch == '0' ? '.' : ch;
    return s;
  }();
  const CliRun json = RunCliArgs({"--seed", "3", "grade", "--json", "--runs", "3", dotted});
  ASSERT_EQ(json.status, 0) << json.err;
  ASSERT_EQ(Lines(json.out).size(), 1u);
  EXPECT_EQ(json.out.rfind("{\"grid\":\"" + kSinglesPuzzle + "\",\"level\":", 0), 0u) << json.out;
  for (const char* key : {"\"name\":", "\"runs\":[{\"grid\":\"", "\"solved\":true", "\"score\":",
                          "\"trail\":\"", "\"score_avg\":", "\"trail_avg\":", "\"x\":"}) {
    EXPECT_NE(json.out.find(key), std::string::npos) << key;
  }
  // The loop counts "solved" keys, one per run entry, and the count must equal the --runs value of
  // 3.
  std::size_t runs = 0;
  for (std::size_t at = json.out.find("\"solved\""); at != std::string::npos;
       at = json.out.find("\"solved\"", at + 1)) {
    ++runs;
  }
  EXPECT_EQ(runs, 3u);

  // The same seed grades the same; --verbose shows the ten runs.
  const CliRun verbose = RunCliArgs({"--seed", "3", "grade", "--verbose", kSinglesPuzzle});
  const std::vector<std::string> verbose_lines = Lines(verbose.out);
  // The run lines are at indexes 1 to 10 and the score average at 11. The last line must equal the
  // plain output from the same seed.
  ASSERT_EQ(verbose_lines.size(), 13u) << verbose.out;
  EXPECT_EQ(verbose_lines[1].rfind("run 1: ", 0), 0u);
  EXPECT_EQ(verbose_lines[11].rfind("score average ", 0), 0u);
  EXPECT_EQ(verbose_lines[12], lines[0]);
}

TEST(CreatorCommandsTest, GradeReadsGridsFromInput) {
  // Grids come from input: a trailing rating after a grid is skipped, the blank line gives no
  // output, and two grids give two lines.
  const CliRun r =
      RunCliArgs({"--seed", "3", "grade"}, kSinglesPuzzle + " 1.2\n\n" + kSinglesPuzzle + "\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Lines(r.out).size(), 2u);
}

TEST(CreatorCommandsTest, GenerateIsRepeatableWithASeed) {
  const CliRun first = RunCliArgs({"--seed", "9", "generate", "1", "--count", "2"});
  ASSERT_EQ(first.status, 0) << first.err;
  const std::vector<std::string> lines = Lines(first.out);
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 81u);
  // "mild" names level 1, so with the same seed it must give byte-identical puzzles.
  EXPECT_EQ(RunCliArgs({"--seed", "9", "generate", "mild", "--count", "2"}).out, first.out);

  const CliRun json = RunCliArgs({"--seed", "9", "generate", "1", "--json", "--accept"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out.rfind("{\"puzzle\":\"", 0), 0u) << json.out;
  for (const char* key : {"\"level\":1,", "\"seed_index\":", "\"grades_tried\":", "\"attempts\":",
                          "\"generations\":"}) {
    EXPECT_NE(json.out.find(key), std::string::npos) << key;
  }

  // With --verbose one more line follows the puzzle, and it starts with two spaces and "quick".
  const CliRun verbose = RunCliArgs({"--seed", "9", "generate", "0", "--verbose"});
  const std::vector<std::string> verbose_lines = Lines(verbose.out);
  ASSERT_EQ(verbose_lines.size(), 2u);
  EXPECT_EQ(verbose_lines[1].rfind("  quick ", 0), 0u) << verbose_lines[1];
}

TEST(CreatorCommandsTest, BookStoresCountsAndHandsOut) {
  const korvani::testing::TempFolder folder("korvani_cli_book");
  const std::string path = folder.PathOf("book.ini");

  // A book file not yet written counts 0 for every size and level, listed from "9x9 Easy" first to
  // "16x16 Hard" last.
  const CliRun empty = RunCliArgs({"--profile", path, "book", "count"});
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(Lines(empty.out).front(), "9x9 Easy 0");
  EXPECT_EQ(Lines(empty.out).back(), "16x16 Hard 0");

  const CliRun stored =
      RunCliArgs({"--seed", "4", "--profile", path, "book", "store", kSinglesPuzzle});
  ASSERT_EQ(stored.status, 0) << stored.err;
  ASSERT_EQ(stored.out.rfind("Puzzle saved as ", 0), 0u) << stored.out;
  // The output is "Puzzle saved as <name>\n": the prefix is 16 characters long, and taking 17 off
  // the size also drops the newline.
  const std::string name = stored.out.substr(16, stored.out.size() - 17);

  const CliRun again =
      RunCliArgs({"--seed", "4", "--profile", path, "book", "store", kSinglesPuzzle});
  // Storing the same grid a second time is caught as a duplicate rather than saved twice.
  EXPECT_EQ(again.out, "This puzzle is already in the book\n");

  const CliRun counts = RunCliArgs({"--profile", path, "book", "count"});
  EXPECT_NE(counts.out.find("9x9 " + name + " 1\n"), std::string::npos) << counts.out;

  // This maps the level name to its index 0 to 4, Easy to Hard. A name not in the list leaves
  // level at 5, which the assert below rejects.
  int level = 0;
  for (const char* n : {"Easy", "Mild", "Moderate", "Difficult", "Hard"}) {
    if (name == n) break;
    ++level;
  }
  ASSERT_LE(level, 4) << name;
  const CliRun got =
      RunCliArgs({"--seed", "5", "--profile", path, "book", "get", std::to_string(level)});
  ASSERT_EQ(got.status, 0) << got.err;
  ASSERT_EQ(Lines(got.out).size(), 1u);
  EXPECT_EQ(Lines(got.out)[0].size(), 81u);
  EXPECT_EQ(got.err, "");
}

}  // namespace
}  // namespace korvani::cli

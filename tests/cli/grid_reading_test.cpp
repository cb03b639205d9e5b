// Korvani Sudoku. Licensed under the MIT licence.
// Every command reads grids through the one reader: the same text is taken
// or refused alike by solve, grade and book store (print: in
// tests/print), with the same message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "creator/generator.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace korvani::cli {
namespace {

using korvani::testing::CliRun;
using korvani::testing::RunCliArgs;

// Rated 1.2 in the public bank: singles only.
const std::string kPuzzle =
    "050703060007000800000816000000030000005000100730040086906000204840572093000409000";

// A 16x16 solution with ten cells emptied, one to a row and column: one
// solution, found by singles; typed in lower case.
std::string LowerCaseSixteen() {
  std::string grid(SeedGrids(4)[0]);
  for (int r = 0; r < 10; ++r) grid[static_cast<std::size_t>(r * 16 + r)] = '0';
  for (char& ch : grid) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return grid;
}

std::string With(std::string grid, std::size_t index, std::string_view text) {
  return grid.replace(index, 1, text);
}

struct ReadCase {
  const char* what;
  std::string grid;
  std::string error;  // "" when every command takes the grid
};

TEST(GridReadingTest, EveryCommandTakesOrRefusesAGridAlike) {
  const korvani::testing::TempFolder folder("korvani_cli_reading");
  const ReadCase cases[] = {
      {"byte order mark", "\xEF\xBB\xBF" + kPuzzle, ""},
      {"a rating after it", kPuzzle + " 1.2", ""},
      {"a line end", kPuzzle + "\r\n", ""},
      {"lower-case 16x16", LowerCaseSixteen(), ""},
      {"an accent", With(kPuzzle, 11, "\xC3\xA9"),
       "character '\xC3\xA9' (U+00E9) at position 12 is not a digit of a 9x9 grid"},
      {"a letter", With(kPuzzle, 11, "x"),
       "character 'x' at position 12 is not a digit of a 9x9 grid"},
      {"too short", kPuzzle.substr(1), "has 80 characters; a grid has 81 (9x9) or 256 (16x16)"},
  };
  int book_number = 0;
  for (const ReadCase& c : cases) {
    const std::string book = folder.PathOf("book" + std::to_string(++book_number) + ".ini");
    const std::vector<std::pair<std::string, std::vector<std::string>>> commands = {
        {"solve", {"solve", c.grid}},
        {"grade", {"--seed", "1", "grade", c.grid}},
        {"book store", {"--seed", "1", "--profile", book, "book", "store", c.grid}},
    };
    for (const auto& [name, args] : commands) {
      SCOPED_TRACE(std::string(c.what) + ", " + name);
      const CliRun r = RunCliArgs(args);
      if (c.error.empty()) {
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
      } else {
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "korvani-cli: " + name + ": grid 1: " + c.error + "\n");
        EXPECT_EQ(r.out, "");
      }
    }
  }
}

TEST(GridReadingTest, LinesOfInputAreReadAlikeAndNamedByTheirNumber) {
  // A byte order mark, ratings, CR LF, blank lines (counted) and a bad
  // line 4.
  const std::string input = "\xEF\xBB\xBF" + kPuzzle + " 1.2\r\n\r\n" + LowerCaseSixteen() +
                            "\t# big\n" + kPuzzle.substr(1) + "\n\n";
  for (const char* command : {"solve", "grade"}) {
    SCOPED_TRACE(command);
    const CliRun r = RunCliArgs({"--seed", "1", command}, input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "korvani-cli: " + std::string(command) +
                         ": line 4: has 80 characters; a grid has 81 (9x9) or 256 (16x16)\n");
  }
  // The two good grids are handled all the same.
  const std::string graded = RunCliArgs({"--seed", "1", "grade"}, input).out;
  EXPECT_EQ(std::count(graded.begin(), graded.end(), '\n'), 2) << graded;
  EXPECT_EQ(RunCliArgs({"solve", "--count"}, input).out, "1\n1\n");
}

TEST(GridReadingTest, AnUnknownOptionIsNamedAsAnOption) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"solve", "-x", kPuzzle}, "korvani-cli: solve: unknown option '-x'"},
      {{"grade", "-x", kPuzzle}, "korvani-cli: grade: unknown option '-x'"},
      {{"book", "store", "-x"}, "korvani-cli: book: unknown option '-x'"},
      {{"generate", "1", "-x"}, "korvani-cli: generate: unknown option '-x'"},
      {{"print", "--pdf", "x.pdf", "-x", kPuzzle}, "korvani-cli: print: unknown option '-x'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CliRun r = RunCliArgs(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.message + " (see korvani-cli " + c.args[0] + " --help)\n");
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
}  // namespace korvani::cli

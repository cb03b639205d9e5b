// Korvani Sudoku. Licensed under the MIT licence.
// The setters' options of generate and book, and the forms generate and
// solve write.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "creator/grid_check.h"
#include "creator/puzzle_shape.h"
#include "creator/symmetry.h"
#include "engine/grid_forms.h"
#include "engine/grid_writing.h"
#include "support/cli_run.h"
#include "support/grid_checks.h"
#include "support/temp_folder.h"

namespace korvani::cli {
namespace {

using korvani::testing::CliRun;
using korvani::testing::IsSolutionOf;
using korvani::testing::RunCliArgs;

// Rated 1.2 in the public bank: singles only.
const std::string kSinglesPuzzle =
    "050703060007000800000816000000030000005000100730040086906000204840572093000409000";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

TEST(SetterOptionsTest, GenerateKeepsTheSymmetryAskedForAndTheDesignedRunWithoutOne) {
  for (const char* kind : {"rotate180", "rotate90", "mirror", "flip", "diagonal", "antidiagonal"}) {
    const CliRun r =
        RunCliArgs({"--seed", "5", "generate", "moderate", "--count", "2", "--symmetry", kind});
    ASSERT_EQ(r.status, 0) << kind << r.err;
    for (const std::string& puzzle : Lines(r.out)) {
      EXPECT_TRUE(HasSymmetry(puzzle, *SymmetryFromName(kind), 3)) << kind << " " << puzzle;
      EXPECT_EQ(CheckUniqueness(puzzle, 3), Uniqueness::kUnique);
    }
  }
  // none is the designed generator's run, puzzle for puzzle.
  EXPECT_EQ(RunCliArgs({"--seed", "5", "generate", "2", "--count", "3", "--symmetry", "none"}).out,
            RunCliArgs({"--seed", "5", "generate", "2", "--count", "3"}).out);

  const CliRun json =
      RunCliArgs({"--seed", "8", "generate", "1", "--symmetry", "random", "--format", "json"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("\"symmetry\":\""), std::string::npos) << json.out;
  EXPECT_EQ(json.out.find("\"symmetry\":\"random\""), std::string::npos) << json.out;

  const CliRun sixteen =
      RunCliArgs({"--seed", "3", "generate", "0", "--size", "16", "--symmetry", "rotate90"});
  ASSERT_EQ(sixteen.status, 0) << sixteen.err;
  EXPECT_TRUE(HasSymmetry(Lines(sixteen.out).at(0), Symmetry::kRotate90, 4)) << sixteen.out;
}

TEST(SetterOptionsTest, PatternsMinimalPuzzlesAndGivensAreMetOrSaidToBeOutOfReach) {
  korvani::testing::TempFolder folder;
  const std::string pattern_path = (folder.Path() / "pattern.txt").string();
  std::string pattern = kSinglesPuzzle;
  for (char& ch : pattern) ch = ch == '0' ? '.' : 'x';
  std::ofstream(pattern_path) << pattern << "\n";

  const CliRun on_pattern =
      RunCliArgs({"--seed", "4", "generate", "easy", "--pattern", pattern_path, "--verbose"});
  ASSERT_EQ(on_pattern.status, 0) << on_pattern.err;
  const std::string made = Lines(on_pattern.out).at(0);
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i] != '0', pattern[i] == 'x') << "cell " << i;
  }

  const CliRun minimal = RunCliArgs({"--seed", "4", "generate", "2", "--minimal"});
  ASSERT_EQ(minimal.status, 0) << minimal.err;
  EXPECT_TRUE(IsMinimal(Lines(minimal.out).at(0), 3)) << minimal.out;

  const CliRun givens = RunCliArgs({"--seed", "4", "generate", "1", "--givens", "30-33"});
  ASSERT_EQ(givens.status, 0) << givens.err;
  const int count = CountGivens(Lines(givens.out).at(0));
  EXPECT_GE(count, 30);
  EXPECT_LE(count, 33);

  // Seventeen givens in a row leave many solutions: every try fails.
  std::ofstream(pattern_path) << std::string(17, 'x') + std::string(64, '.') << "\n";
  const CliRun none =
      RunCliArgs({"--seed", "4", "generate", "0", "--pattern", pattern_path, "--tries", "20"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err,
            "korvani-cli: generate: no Easy puzzle on the pattern turned up in 20 tries\n");
}

TEST(SetterOptionsTest, BadSetterRequestsAreRefusedInOneLine) {
  korvani::testing::TempFolder folder;
  const std::string pattern_path = (folder.Path() / "short.txt").string();
  std::ofstream(pattern_path) << "x.x.\n";
  const std::vector<std::vector<std::string>> usage = {
      {"generate", "1", "--symmetry", "spiral"},
      {"generate", "1", "--givens", "30-20"},
      {"generate", "1", "--givens", "many"},
      {"generate", "1", "--format", "pdf"},
      {"generate", "1", "--quick", "--minimal"},
      {"generate", "1", "--size", "16", "--givens", "20-300"},
      {"solve", "--format", "sdk", "--json", kSinglesPuzzle},
      {"book", "count", "--symmetry", "mirror"},
  };
  for (const auto& args : usage) {
    const CliRun r = RunCliArgs(args);
    EXPECT_EQ(r.status, 2) << args.back() << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  const CliRun unreadable = RunCliArgs({"generate", "1", "--pattern", pattern_path});
  EXPECT_EQ(unreadable.status, 1);
  EXPECT_EQ(unreadable.err.rfind("korvani-cli: generate: --pattern " + pattern_path + ": ", 0), 0u)
      << unreadable.err;
}

TEST(SetterOptionsTest, GenerateAndSolveWriteTheFormsThatReadBackToTheirGrids) {
  const std::string puzzle = Lines(RunCliArgs({"--seed", "9", "generate", "0"}).out).at(0);
  struct Case {
    const char* name;
    GridFormat format;
  };
  for (const Case& c : {Case{"sdk", GridFormat::kSdk}, Case{"ss", GridFormat::kSs},
                        Case{"grid", GridFormat::kGrid}}) {
    SCOPED_TRACE(c.name);
    const CliRun written = RunCliArgs({"--seed", "9", "generate", "0", "--format", c.name});
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, WriteGrid(puzzle, 3, c.format));
    EXPECT_EQ(ReadGridText(written.out).grid, puzzle);

    // solve reads the form back and writes its solution in it.
    const CliRun solved = RunCliArgs({"solve", "--format", c.name, written.out});
    ASSERT_EQ(solved.status, 0) << solved.err;
    const GridReading read = ReadGridText(solved.out);
    EXPECT_TRUE(IsSolutionOf(read.grid, puzzle, 3)) << solved.out;
  }
  EXPECT_EQ(RunCliArgs({"solve", "--format", "line", "--count", kSinglesPuzzle}).out.size(), 82u);
}

TEST(SetterOptionsTest, BookFillAndGetWithASymmetryUseTheKindsOwnSection) {
  korvani::testing::TempFolder folder;
  const std::string book = (folder.Path() / "book.ini").string();
  const CliRun fill = RunCliArgs({"--profile", book, "--seed", "2", "book", "fill", "0", "3",
                                  "--symmetry", "flip", "--jobs", "1"});
  ASSERT_EQ(fill.status, 0) << fill.err;
  std::ifstream in(book);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("[3EasyFlip]"), std::string::npos) << text;
  EXPECT_EQ(text.find("[3Easy]"), std::string::npos) << text;

  // count lists the kind's section after the plain levels, which keep
  // their lines.
  const std::string plain_lines =
      "9x9 Easy 0\n9x9 Mild 0\n9x9 Moderate 0\n9x9 Difficult 0\n"
      "9x9 Hard 0\n";
  EXPECT_EQ(RunCliArgs({"--profile", book, "book", "count", "--size", "9"}).out,
            plain_lines + "9x9 Easy (flip) 3\n");

  const CliRun get =
      RunCliArgs({"--profile", book, "--seed", "2", "book", "get", "easy", "--symmetry", "flip"});
  ASSERT_EQ(get.status, 0) << get.err;
  EXPECT_TRUE(HasSymmetry(Lines(get.out).at(0), Symmetry::kFlip, 3)) << get.out;
}

TEST(SetterOptionsTest, BookCountListsEverySymmetricSectionThatHoldsPuzzles) {
  korvani::testing::TempFolder folder;
  // Sections of both sizes, a band's among them, and an empty one, which is
  // left out. Only the form of a value counts, as for the plain levels.
  const std::string nine = "H" + std::string(80, 'x');
  const std::string sixteen = "H" + std::string(255, 'x');
  const std::string book = folder.Write(
      "book.ini", "[3Easy]\n1=" + nine + "\n[3HardRotate90]\n1=" + nine + "\n2=" + nine +
                      "\n[3EasyMirror]\n" + "[3ToughDiagonal]\n1=" + nine +
                      "\n[3EasyAntidiagonal]\n1=" + nine + "\n[4MildRotate180]\n1=" + sixteen +
                      "\n");
  const CliRun count = RunCliArgs({"--profile", book, "book", "count"});
  ASSERT_EQ(count.status, 0) << count.err;
  EXPECT_EQ(count.out,
            "9x9 Easy 1\n9x9 Mild 0\n9x9 Moderate 0\n9x9 Difficult 0\n9x9 Hard 0\n"
            "9x9 Easy (antidiagonal) 1\n9x9 Hard (rotate90) 2\n9x9 Tough (diagonal) 1\n"
            "16x16 Easy 0\n16x16 Mild 0\n16x16 Moderate 0\n16x16 Difficult 0\n16x16 Hard 0\n"
            "16x16 Mild (rotate180) 1\n");
}

}  // namespace
}  // namespace korvani::cli

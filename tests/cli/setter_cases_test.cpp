// Korvani Sudoku. Licensed under the MIT licence.
// What a puzzle setter relies on: puzzles made at the level asked for with
// one solution, grids whose givens clash refused by every command, the book
// by level names and never filing a grid without one solution.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "creator/grid_check.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace korvani::cli {
namespace {

using korvani::testing::CliRun;
using korvani::testing::RunCliArgs;

// Rated 1.2 in the public bank: singles only.
const std::string kSinglesPuzzle =
    "050703060007000800000816000000030000005000100730040086906000204840572093000409000";
// kSinglesPuzzle with a second 5 in row A.
const std::string kClashing =
    "550703060007000800000816000000030000005000100730040086906000204840572093000409000";
// From the forum's list of the hardest puzzles: one solution, beyond the
// six techniques.
const std::string kBeyondTechniques =
    "000000008003000400090020060000079000000061200060502070008000500010000020405000003";
// Row A holds 1 to 8 and column 9 a 9: A9 can take no digit.
const std::string kNoSolution = "123456780000000009" + std::string(63, '0');

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The value of a whole-number field of a one-line JSON object, -1 if none.
int IntField(const std::string& json, const std::string& key) {
  const std::string quoted = "\"" + key + "\":";
  const std::size_t at = json.find(quoted);
  if (at == std::string::npos) return -1;
  return std::stoi(json.substr(at + quoted.size()));
}

std::string StringField(const std::string& json, const std::string& key) {
  const std::string quoted = "\"" + key + "\":\"";
  const std::size_t at = json.find(quoted);
  if (at == std::string::npos) return "";
  const std::size_t start = at + quoted.size();
  return json.substr(start, json.find('"', start) - start);
}

TEST(SetterCasesTest, GenerateGivesPuzzlesOfTheLevelWithOneSolution) {
  struct Case {
    std::string level;
    int index;
    std::string size;
  } cases[] = {
      {"1", 1, "9"}, {"moderate", 2, "9"}, {"3", 3, "9"}, {"Hard", 4, "9"}, {"2", 2, "16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level + " " + c.size);
    const CliRun made = RunCliArgs({"--seed", "7", "generate", c.level, "--size", c.size, "--count",
                                    "4", "--json", "--verbose"});
    ASSERT_EQ(made.status, 0) << made.err;
    const std::vector<std::string> lines = Lines(made.out);
    ASSERT_EQ(lines.size(), 4u);
    for (const std::string& line : lines) {
      EXPECT_EQ(IntField(line, "level"), c.index);
      // The acceptance grade: ten runs that agree with the level.
      EXPECT_EQ(IntField(line, "silent_level"), c.index) << line;
      EXPECT_GE(IntField(line, "generations"), 1);
      const std::string puzzle = StringField(line, "puzzle");
      EXPECT_EQ(CheckUniqueness(puzzle, c.size == "9" ? 3 : 4), Uniqueness::kUnique) << puzzle;
    }
  }
}

TEST(SetterCasesTest, QuickGivesTheGeneratorsOwnOutputAndAcceptIsTheDefault) {
  const CliRun plain = RunCliArgs({"--seed", "11", "generate", "4", "--count", "3"});
  const CliRun accept = RunCliArgs({"--seed", "11", "generate", "4", "--count", "3", "--accept"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(accept.out, plain.out);

  const CliRun quick =
      RunCliArgs({"--seed", "11", "generate", "4", "--count", "3", "--quick", "--json"});
  ASSERT_EQ(quick.status, 0) << quick.err;
  const std::vector<std::string> lines = Lines(quick.out);
  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& line : lines) {
    EXPECT_EQ(IntField(line, "generations"), -1) << line;
    // Even the raw output has one solution.
    EXPECT_EQ(CheckUniqueness(StringField(line, "puzzle"), 3), Uniqueness::kUnique);
  }
}

TEST(SetterCasesTest, ClashingGivensAreRefusedByEveryCommandNamingTheCells) {
  const korvani::testing::TempFolder folder("korvani_cli_clash");
  const std::string book = folder.PathOf("book.ini");
  const std::string pdf = folder.PathOf("out.pdf");
  const std::string cells = "has 5 twice in row A (A1 and A2)";
  struct Case {
    std::vector<std::string> args;
    std::string message;
    std::size_t lines_out;
  } cases[] = {
      {{"solve", kClashing}, "korvani-cli: solve: grid 1: " + cells, 0},
      {{"solve", "--count", kSinglesPuzzle, kClashing}, "korvani-cli: solve: grid 2: " + cells, 1},
      {{"solve", "--json", kClashing}, "korvani-cli: solve: grid 1: " + cells, 0},
      {{"grade", kClashing}, "korvani-cli: grade: grid 1: " + cells, 0},
      {{"--profile", book, "book", "store", kClashing},
       "korvani-cli: book store: grid 1: " + cells,
       0},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
#ifdef KORVANI_HAVE_PRINT_QT
  // The good grid is printed all the same, as solve --count solves it.
  all.push_back({{"print", "--pdf", pdf, kSinglesPuzzle, kClashing},
                 "korvani-cli: print: grid 2: " + cells,
                 1});
#endif
  for (const Case& c : all) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const CliRun r = RunCliArgs(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(Lines(r.out).size(), c.lines_out) << r.out;
  }
  EXPECT_FALSE(std::filesystem::exists(book));
}

TEST(SetterCasesTest, BookStoreRefusesAGridWithoutOneSolutionAndWritesNothing) {
  const korvani::testing::TempFolder folder("korvani_cli_refuse");
  const std::string book = folder.PathOf("book.ini");
  struct Case {
    std::string grid;
    std::string message;
  } cases[] = {
      {std::string(81, '0'), "more than one solution"},
      {"1" + std::string(80, '0'), "more than one solution"},
      {kNoSolution, "no solution"},
  };
  for (bool book_exists : {false, true}) {
    if (book_exists) {
      ASSERT_EQ(
          RunCliArgs({"--profile", book, "--seed", "1", "book", "store", kSinglesPuzzle}).status,
          0);
    }
    const std::string before =
        book_exists ? RunCliArgs({"--profile", book, "book", "count"}).out : "";
    for (const Case& c : cases) {
      SCOPED_TRACE(c.grid);
      const CliRun r = RunCliArgs({"--profile", book, "--seed", "1", "book", "store", c.grid});
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, "");
      // Named as every refused grid is.
      EXPECT_EQ(r.err, "korvani-cli: book store: grid 1: This puzzle has " + c.message +
                           ", so it was not saved to the book.\n");
      EXPECT_EQ(std::filesystem::exists(book), book_exists);
      if (book_exists) {
        EXPECT_EQ(RunCliArgs({"--profile", book, "book", "count"}).out, before);
      }
    }
  }
}

TEST(SetterCasesTest, LevelSixIsNamedForWhatItMeans) {
  const korvani::testing::TempFolder folder("korvani_cli_six");
  const std::string book = folder.PathOf("book.ini");
  const std::string meaning = "beyond the techniques this program uses";
  struct Case {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"--seed", "1", "grade", kBeyondTechniques}, "6 " + meaning + "\n"},
      {{"--profile", book, "--seed", "1", "book", "store", kBeyondTechniques},
       "Puzzle saved as \n(level 6: " + meaning + ")\n"},
      {{"--profile", book, "book", "count", "--size", "9"},
       "9x9 Easy 0\n9x9 Mild 0\n9x9 Moderate 0\n9x9 Difficult 0\n9x9 Hard 0\n9x9 " + meaning +
           " 1\n"},
  };
  for (const Case& c : cases) {
    const CliRun r = RunCliArgs(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
  const CliRun json =
      RunCliArgs({"--seed", "1", "grade", "--json", "--runs", "1", kBeyondTechniques});
  EXPECT_EQ(StringField(json.out, "name"), meaning) << json.out;
}

TEST(SetterCasesTest, BookCountShowsThePuzzlesOfFiveLevelsOfEachSizeAndHarderOnlyWhenHeld) {
  const korvani::testing::TempFolder folder("korvani_cli_count");
  const std::string book = folder.PathOf("book.ini");
  {
    // Empty grids in book form; lines that hold no puzzle of the size are
    // not counted, and those under a header written twice are.
    const std::string nine(81, 'x');
    const std::string sixteen(256, 'x');
    std::ofstream file(book, std::ios::binary);
    file << "[3Easy]\r\n1=" << nine << "\r\n2=" << nine << "\r\n3=junk\r\n4=\r\n5=" << sixteen
         << "\r\n[4Hard]\r\n1=" << sixteen << "\r\n[4Harder]\r\n1=" << sixteen
         << "\r\n[3Harder]\r\n9=" << nine.substr(1) << "\r\n[4]\r\n[3Easy]\r\n6=" << nine << "\r\n";
  }
  struct Case {
    std::vector<std::string> size;
    std::string out;
  } cases[] = {
      {{},
       "9x9 Easy 3\n9x9 Mild 0\n9x9 Moderate 0\n9x9 Difficult 0\n9x9 Hard 0\n"
       "16x16 Easy 0\n16x16 Mild 0\n16x16 Moderate 0\n16x16 Difficult 0\n16x16 Hard 1\n"
       "16x16 Harder 1\n"},
      {{"--size", "16"},
       "16x16 Easy 0\n16x16 Mild 0\n16x16 Moderate 0\n16x16 Difficult 0\n16x16 Hard 1\n"
       "16x16 Harder 1\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--profile", book, "book", "count"};
    args.insert(args.end(), c.size.begin(), c.size.end());
    const CliRun r = RunCliArgs(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
}

TEST(SetterCasesTest, BookGetTakesLevelNamesAndHandsOutOnlyProperPuzzles) {
  const korvani::testing::TempFolder folder("korvani_cli_get");
  const std::string book = folder.PathOf("book.ini");
  // A stored value with two solutions, as the generator of old filed them.
  {
    std::ofstream file(book, std::ios::binary);
    file << "[3Moderate]\r\n1="
         << "xxxxxxPxMPxxJxxLxxIxxxHOxxxxxxxOKxxxxxHxxxxxNxMxxNxIPLxxPxxxxLKMJKxPxxxxLxxNxxxxx"
         << "\r\n";
  }
  struct Case {
    std::string level;
    int status;
  } cases[] = {
      {"easy", 0},   {"Mild", 0}, {"MODERATE", 0}, {"2", 0},      {"Hard", 0},
      {"Harder", 2}, {"5", 2},    {"6", 2},        {"Tricky", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const CliRun r = RunCliArgs({"--profile", book, "--seed", "3", "book", "get", c.level});
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status != 0) {
      EXPECT_TRUE(r.err.ends_with(" (see korvani-cli book --help)\n")) << r.err;
      continue;
    }
    ASSERT_EQ(Lines(r.out).size(), 1u);
    EXPECT_EQ(CheckUniqueness(Lines(r.out)[0], 3), Uniqueness::kUnique) << r.out;
  }
}

}  // namespace
}  // namespace korvani::cli

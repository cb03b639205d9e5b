// Korvani Sudoku. Licensed under the MIT licence.
// Odd argument vectors, as a careful tester types them: every command takes
// and refuses options one way, in one line of the program's own words,
// and never dies on one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace korvani::cli {
namespace {

using korvani::testing::CliRun;
using korvani::testing::RunCliArgs;

const std::string kGrid =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

struct VectorCase {
  std::vector<std::string> args;
  int status;
  std::string err;  // the whole of standard error
};

void ExpectRuns(const std::vector<VectorCase>& cases, const std::string& input = "") {
  for (const VectorCase& c : cases) {
    std::string line;
    for (const std::string& arg : c.args) line += " " + arg;
    SCOPED_TRACE(line);
    const CliRun run = RunCliArgs(c.args, input);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
  }
}

TEST(ArgumentVectorTest, AnOptionACommandDoesNotHaveIsRefusedAlikeByEveryCommand) {
  const korvani::testing::TempFolder folder("korvani_cli_vectors");
  const std::string book = folder.PathOf("book.ini");
  const std::string pdf = folder.PathOf("out.pdf");
  ExpectRuns({
      // Both used to kill generate (a length_error, a segmentation fault).
      {{"generate", "4", "--bogus"},
       2,
       "korvani-cli: generate: unknown option '--bogus' (see korvani-cli generate --help)\n"},
      {{"generate", "4", "--spiral", "x"},
       2,
       "korvani-cli: generate: unknown option '--spiral' (see korvani-cli generate --help)\n"},
      {{"solve", "--bogus", kGrid},
       2,
       "korvani-cli: solve: unknown option '--bogus' (see korvani-cli solve --help)\n"},
      {{"grade", "--bogus", kGrid},
       2,
       "korvani-cli: grade: unknown option '--bogus' (see korvani-cli grade --help)\n"},
      {{"--profile", book, "book", "count", "--bogus"},
       2,
       "korvani-cli: book: unknown option '--bogus' (see korvani-cli book --help)\n"},
      {{"print", "--pdf", pdf, "--bogus", kGrid},
       2,
       "korvani-cli: print: unknown option '--bogus' (see korvani-cli print --help)\n"},
      {{"--bogus", "solve", kGrid},
       2,
       "korvani-cli: solve: unknown option '--bogus' (see korvani-cli solve --help)\n"},
      // An option of another command is as unknown.
      {{"grade", "--count", "3", kGrid},
       2,
       "korvani-cli: grade: unknown option '--count' (see korvani-cli grade --help)\n"},
  });
}

TEST(ArgumentVectorTest, OptionValuesAreCheckedInTheProgramsOwnWords) {
  ExpectRuns({
      {{"--seed", "1", "--seed", "2", "solve", kGrid},
       2,
       "korvani-cli: --seed is given more than once (see korvani-cli --help)\n"},
      {{"generate", "0", "--count", "1", "--count=2"},
       2,
       "korvani-cli: generate: --count is given more than once (see korvani-cli generate "
       "--help)\n"},
      {{"generate", "0", "--count", "-1"},
       2,
       "korvani-cli: generate: --count takes a number from 1 to 1000000, not '-1' (see korvani-cli "
       "generate --help)\n"},
      {{"generate", "0", "--size"},
       2,
       "korvani-cli: generate: --size needs a value (see korvani-cli generate --help)\n"},
      {{"solve", "--json=yes", kGrid},
       2,
       "korvani-cli: solve: --json takes no value (see korvani-cli solve --help)\n"},
      {{"--seed", "x", "generate", "0"},
       2,
       "korvani-cli: --seed takes a whole number, not 'x' (see korvani-cli --help)\n"},
      // A flag given twice says no more than once.
      {{"--quiet", "solve", "--count", "--count", "--quiet", kGrid}, 0, ""},
  });
}

TEST(ArgumentVectorTest, TheGlobalOptionsStandBeforeOrAfterTheCommand) {
  ExpectRuns({
      // The help lists --quiet and --jobs among what every command takes.
      {{"--quiet", "solve", "--count", kGrid}, 0, ""},
      {{"--jobs", "2", "--quiet", "grade", "--runs", "1", kGrid}, 0, ""},
      {{"solve", "--count", "--jobs", "1", kGrid}, 0, ""},
      {{"generate", "0", "--seed", "5", "--quiet"}, 0, ""},
  });
  EXPECT_EQ(RunCliArgs({"generate", "0", "--seed", "5"}).out,
            RunCliArgs({"--seed", "5", "generate", "0"}).out);
}

TEST(ArgumentVectorTest, WordsAfterTwoDashesAreOperandsWhateverTheyLookLike) {
  ExpectRuns({
      {{"solve", "--count", "--", kGrid}, 0, ""},
      {{"solve", "--count", kGrid, "--", kGrid}, 0, ""},
      {{"--", "solve", "--count", kGrid},
       1,
       "korvani-cli: solve: grid 1: has 7 characters; a grid has 81 (9x9) or 256 (16x16)\n"},
      {{"solve", "--count", "--", "--json"},
       1,
       "korvani-cli: solve: grid 1: has 6 characters; a grid has 81 (9x9) or 256 (16x16)\n"},
      {{"--seed", "1", "generate", "0", "--", "--seed"},
       2,
       "korvani-cli: generate: takes one LEVEL, not also '--seed' (see korvani-cli generate "
       "--help)\n"},
      {{"--", "--"}, 2, RunCliArgs({}).err},
  });
  EXPECT_EQ(RunCliArgs({"solve", "--count", "--", kGrid}).out, "1\n");
  EXPECT_EQ(RunCliArgs({"--seed", "1", "generate", "--", "0"}).out,
            RunCliArgs({"--seed", "1", "generate", "0"}).out);
}

TEST(ArgumentVectorTest, MessagesSayWhatToDoInstead) {
  const korvani::testing::TempFolder folder("korvani_cli_vectors");
  const std::string book = folder.PathOf("book.ini");
  ExpectRuns({
      {{"generate", "Tough"},
       2,
       "korvani-cli: generate: Tough is a level of the expert techniques: korvani-cli --expert "
       "generate Tough (see korvani-cli generate --help)\n"},
      {{"--profile", book, "book", "get", "fiendish"},
       2,
       "korvani-cli: book: Fiendish is a level of the expert techniques: korvani-cli --expert book "
       "get Fiendish (see korvani-cli book --help)\n"},
      {{"grade", "--rating", kGrid},
       2,
       "korvani-cli: grade: --rating needs the expert techniques: korvani-cli --expert grade "
       "--rating (see korvani-cli grade --help)\n"},
  });
}

TEST(ArgumentVectorTest, NoGridsAtAllIsTheSameUsageErrorForEveryCommandThatReadsThem) {
  const korvani::testing::TempFolder folder("korvani_cli_vectors");
  const std::string pdf = folder.PathOf("out.pdf");
  for (const std::string input : {"", "\n  \n\n"}) {
    SCOPED_TRACE("input '" + input + "'");
    ExpectRuns(
        {
            {{"solve"},
             2,
             "korvani-cli: solve: no grids to solve in the arguments or on standard input (see "
             "korvani-cli solve --help)\n"},
            {{"solve", "--count"},
             2,
             "korvani-cli: solve: no grids to solve in the arguments or on standard input (see "
             "korvani-cli solve --help)\n"},
            {{"grade"},
             2,
             "korvani-cli: grade: no grids to grade in the arguments or on standard input (see "
             "korvani-cli grade --help)\n"},
            {{"print", "--pdf", pdf},
             2,
             "korvani-cli: print: no grids to print in the arguments or on standard input (see "
             "korvani-cli print --help)\n"},
        },
        input);
  }
}

}  // namespace
}  // namespace korvani::cli

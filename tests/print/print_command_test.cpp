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

namespace fs = std::filesystem;

const std::string kGrid =
    "000000008003000400090020060000079000000061200060502070008000500010000020405000003";

using korvani::testing::CliRun;

CliRun Print(const std::vector<std::string>& args, const std::string& input = "") {
  return korvani::testing::RunCliArgs(args, input);
}

class PrintCommandTest : public ::testing::Test {
 protected:
  korvani::testing::TempFolder folder_{"korvani_print_command"};
  const fs::path& dir_ = folder_.Path();
};

TEST_F(PrintCommandTest, WritesThePagesOfAllGrids) {
  const fs::path pdf = dir_ / "out.pdf";
  std::string dotted = kGrid;
  for (char& ch : dotted) {
    if (ch == '0') ch = '.';
  }
  const CliRun run = Print({"--seed", "1", "print", "--pdf", pdf.string(), "--per-page", "2",
                            "--caption", kGrid, dotted, kGrid});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Printed 3 puzzles on 2 pages to " + pdf.string() + "\n");
  EXPECT_TRUE(fs::exists(pdf));
}

TEST_F(PrintCommandTest, BadInputAndUsageAreNamed) {
  const std::string pdf = (dir_ / "out.pdf").string();
  const std::string missing = (dir_ / "missing" / "out.pdf").string();
  const std::string sixteen(256, '0');
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"print", "--pdf", missing, kGrid}, 1, "cannot write " + missing},
      {{"print", "--pdf", pdf, "123"}, 1, "print: grid 1: has 3 characters"},
      {{"print", "--pdf", pdf, kGrid, "x" + kGrid.substr(1)}, 1, "print: grid 2: character 'x'"},
      {{"print", "--pdf", pdf, kGrid, sixteen}, 1, "print: grid 2: is 16x16 but the first grid"},
      {{"print", "--pdf", pdf, "--per-page", "3", kGrid}, 2, "--per-page takes 1, 2 or 4"},
      {{"print", kGrid}, 2, "--pdf FILE"},
      {{"print", "--pdf", pdf}, 2, "no grids to print"},
      {{"print", "--pdf", pdf, "--landscape", kGrid}, 2, "unknown option '--landscape'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CliRun run = Print(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(pdf));
  }
}

// The grids are read by the reader every command uses, from the arguments
// or, without them, from standard input.
TEST_F(PrintCommandTest, ReadsGridsAsEveryCommandDoes) {
  const std::string pdf = (dir_ / "out.pdf").string();
  std::string lower16(256, '0');
  lower16.replace(0, 7, "abcdefg");
  struct Case {
    std::vector<std::string> grids;
    std::string input;
    std::string error;  // "" when printed
  } cases[] = {
      {{"\xEF\xBB\xBF" + kGrid + " 1.2"}, "", ""},
      {{lower16}, "", ""},
      {{}, "\xEF\xBB\xBF" + kGrid + " 1.2\r\n\n" + kGrid + "\n\n", ""},
      {{kGrid.substr(0, 11) + "\xC3\xA9" + kGrid.substr(12)},
       "",
       "grid 1: character '\xC3\xA9' (U+00E9) at position 12 is not a digit of a 9x9 grid"},
      {{},
       kGrid + "\n\n" + kGrid.substr(0, 11) + "x" + kGrid.substr(12) + "\n",
       "line 3: character 'x' at position 12 is not a digit of a 9x9 grid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    std::vector<std::string> args = {"print", "--pdf", pdf};
    args.insert(args.end(), c.grids.begin(), c.grids.end());
    const CliRun run = Print(args, c.input);
    if (c.error.empty()) {
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.err, "");
      EXPECT_TRUE(fs::exists(pdf));
    } else {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, "korvani-cli: print: " + c.error + "\n");
      EXPECT_FALSE(fs::exists(pdf));
    }
    fs::remove(pdf);
  }
  const CliRun option = Print({"print", "--pdf", pdf, "-x", kGrid});
  EXPECT_EQ(option.status, 2);
  EXPECT_EQ(option.err, "korvani-cli: print: unknown option '-x' (see korvani-cli print --help)\n");
}

// A print that cannot be written completely is no success: it says why,
// exits 1, and leaves no partial file and any earlier file as it was.
TEST_F(PrintCommandTest, APrintThatCannotBeWrittenSaysWhyAndLeavesNothingBehind) {
  const std::string old_pdf = folder_.Write("old.pdf", "earlier print");
  fs::permissions(old_pdf, fs::perms::owner_read);
  fs::create_directory(dir_ / "folder.pdf");
  struct Case {
    std::string pdf;
    std::string problem;
  } cases[] = {
      {"/dev/full", "No space left on device"},
      {old_pdf, "it is read-only"},
      {(dir_ / "folder.pdf").string(), "it is a folder, not a file"},
      {(dir_ / "missing" / "out.pdf").string(), "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pdf);
    const CliRun run = Print({"print", "--pdf", c.pdf, kGrid});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "korvani-cli: print: cannot write " + c.pdf + ": " + c.problem + "\n");
  }
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_EQ(korvani::testing::ReadFileBytes(old_pdf), "earlier print");
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir_)) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"folder.pdf", "old.pdf"}));
}

TEST_F(PrintCommandTest, WritesToStandardOutputOrToANameThatIsNoUtf8) {
  const CliRun piped = Print({"print", "--pdf", "-", kGrid});
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.out.rfind("%PDF-", 0), 0u);
  EXPECT_NE(piped.out.find("%%EOF"), std::string::npos);
  EXPECT_EQ(piped.err, "");
  EXPECT_FALSE(fs::exists("-"));

  // Latin-1 "café.pdf": written under exactly these bytes.
  const std::string latin1 = (dir_ / "caf\xE9.pdf").string();
  const CliRun named = Print({"print", "--pdf", latin1, kGrid});
  EXPECT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(named.out, "Printed 1 puzzle on 1 page to " + latin1 + "\n");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"caf\xE9.pdf"});
}

}  // namespace
}  // namespace korvani::cli

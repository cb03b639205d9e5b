// Korvani Sudoku. Licensed under the MIT licence.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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
    bool printed;  // the good grids were printed all the same
  };
  const std::vector<Case> cases = {
      {{"print", "--pdf", missing, kGrid}, 1, "cannot write " + missing, false},
      {{"print", "--pdf", pdf, "123"}, 1, "print: grid 1: has 3 characters", false},
      {{"print", "--pdf", pdf, kGrid, "x" + kGrid.substr(1)},
       1,
       "print: grid 2: character 'x'",
       true},
      {{"print", "--pdf", pdf, kGrid, sixteen},
       1,
       "print: grid 2: is 16x16 but the first grid",
       true},
      {{"print", "--pdf", pdf, "--per-page", "3", kGrid}, 2, "--per-page takes 1, 2 or 4", false},
      {{"print", kGrid}, 2, "--pdf FILE", false},
      {{"print", "--pdf", pdf}, 2, "no grids to print", false},
      {{"print", "--pdf", pdf, "--landscape", kGrid}, 2, "unknown option '--landscape'", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CliRun run = Print(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(fs::exists(pdf), c.printed);
    fs::remove(pdf);
  }
}

// As the manual page says: a bad grid is named and the run fails, but the
// others are still handled.
TEST_F(PrintCommandTest, TheGoodGridsArePrintedWhenSomeAreBad) {
  const std::string pdf = (dir_ / "out.pdf").string();
  const CliRun run = Print({"print", "--pdf", pdf, kGrid, "123", kGrid, std::string(256, '0')});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "Printed 2 puzzles on 2 pages to " + pdf + "\n");
  EXPECT_EQ(run.err,
            "korvani-cli: print: grid 2: has 3 characters; a grid has 81 (9x9) or 256 (16x16)\n"
            "korvani-cli: print: grid 4: is 16x16 but the first grid is 9x9; one print job holds "
            "grids of one size\n");
  EXPECT_TRUE(fs::exists(pdf));
}

// A print killed in the middle leaves its temporary file; the next print to
// the same name takes it away, but not that of a print still under way.
TEST_F(PrintCommandTest, APrintClearsAwayWhatAKilledPrintToTheSameNameLeft) {
  const std::string pdf = (dir_ / "out.pdf").string();
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string killed = folder_.Write("out.pdf.tmp" + std::to_string(gone) + "-0", "%PDF-");
  const std::string running =
      folder_.Write("out.pdf.tmp" + std::to_string(::getpid()) + "-0", "%PDF-");
  const std::string other = folder_.Write("other.pdf.tmp" + std::to_string(gone) + "-0", "%PDF-");
  ASSERT_EQ(Print({"print", "--pdf", pdf, kGrid}).status, 0);
  EXPECT_TRUE(fs::exists(pdf));
  EXPECT_FALSE(fs::exists(killed));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(other));
}

// Names as long as the file system takes: the temporary file beside the
// PDF has a name of its own within the limit.
TEST_F(PrintCommandTest, APdfNameAsLongAsTheFileSystemTakesIsWritten) {
  const std::string pdf = (dir_ / (std::string(250, 'p') + ".pdf")).string();
  const CliRun run = Print({"print", "--pdf", pdf, kGrid});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::exists(pdf));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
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
    std::string error;  // "" when every grid was good
    bool printed;
  } cases[] = {
      {{"\xEF\xBB\xBF" + kGrid + " 1.2"}, "", "", true},
      {{lower16}, "", "", true},
      {{}, "\xEF\xBB\xBF" + kGrid + " 1.2\r\n\n" + kGrid + "\n\n", "", true},
      {{kGrid.substr(0, 11) + "\xC3\xA9" + kGrid.substr(12)},
       "",
       "grid 1: character '\xC3\xA9' (U+00E9) at position 12 is not a digit of a 9x9 grid",
       false},
      {{},
       kGrid + "\n\n" + kGrid.substr(0, 11) + "x" + kGrid.substr(12) + "\n",
       "line 3: character 'x' at position 12 is not a digit of a 9x9 grid",
       true},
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
      EXPECT_EQ(fs::exists(pdf), c.printed);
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

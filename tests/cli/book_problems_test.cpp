// Korvani Sudoku. Licensed under the MIT licence.
// A puzzle book that cannot be read or written: every book command says
// so once, with the reason, prints nothing else and exits 1.
#include <gtest/gtest.h>
#include <sys/stat.h>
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

using korvani::testing::CliRun;
using korvani::testing::RunCliArgs;

namespace fs = std::filesystem;

const std::string kSinglesPuzzle =
    "050703060007000800000816000000030000005000100730040086906000204840572093000409000";

TEST(BookProblemsTest, ABookThatCannotBeUsedIsToldOnceAndExitsOne) {
  const korvani::testing::TempFolder folder("korvani_cli_book_problems");
  const std::string nul = folder.Write("nul.ini", std::string("[3Easy]\r\n1=HI\0J\r\n", 17));
  // "[3Easy]" in UTF-16, as a text editor may save it.
  const std::string utf16 =
      folder.Write("utf16.ini", std::string("\xFF\xFE[\0003\000E\000a\000s\000y\000]\000", 18));
  const std::string directory = folder.PathOf("folder.ini");
  fs::create_directory(directory);
  const std::string pipe = folder.PathOf("pipe.ini");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const std::string dangling = folder.PathOf("dangling.ini");
  fs::create_symlink(folder.PathOf("gone.ini"), dangling);
  struct Case {
    std::string book;
    std::string reason;
  };
  std::vector<Case> cases = {
      {nul, "it is not a text file (it contains NUL bytes)"},
      {utf16, "it is not a text file (it contains NUL bytes)"},
      {directory, "it is a folder, not a file"},
      {pipe, "it is a named pipe, not a file"},
      {dangling, "it is a link to a file that does not exist: " + folder.PathOf("gone.ini")},
  };
  if (::geteuid() != 0) {
    const std::string secret = folder.Write("secret.ini", "[3Easy]\r\n");
    ::chmod(secret.c_str(), 0);
    cases.push_back({secret, "Permission denied"});
  }
  for (const Case& c : cases) {
    const std::vector<std::vector<std::string>> commands = {
        {"--profile", c.book, "book", "count"},
        {"--profile", c.book, "--seed", "1", "book", "get", "0"},
        {"--profile", c.book, "--seed", "1", "book", "store", kSinglesPuzzle},
    };
    for (const auto& args : commands) {
      SCOPED_TRACE(c.book + " " + args[args.size() - 2] + " " + args.back());
      const CliRun r = RunCliArgs(args);
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
      EXPECT_EQ(r.err.rfind("korvani-cli: error: " + c.book + " ", 0), 0u) << r.err;
      EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    }
  }
  EXPECT_FALSE(fs::exists(folder.PathOf("gone.ini")));
  EXPECT_EQ(korvani::testing::ReadFileBytes(nul), std::string("[3Easy]\r\n1=HI\0J\r\n", 17));
}

TEST(BookProblemsTest, AMissingBookIsAnEmptyOne) {
  const korvani::testing::TempFolder folder("korvani_cli_book_missing");
  const std::string book = folder.PathOf("new/book.ini");
  const CliRun count = RunCliArgs({"--profile", book, "book", "count", "--size", "9"});
  EXPECT_EQ(count.status, 0);
  EXPECT_EQ(count.err, "korvani-cli: there is no puzzle book at " + book + " yet\n");
  EXPECT_EQ(count.out, "9x9 Easy 0\n9x9 Mild 0\n9x9 Moderate 0\n9x9 Difficult 0\n9x9 Hard 0\n");
  EXPECT_FALSE(fs::exists(book));

  const CliRun got = RunCliArgs({"--profile", book, "--seed", "1", "book", "get", "0"});
  EXPECT_EQ(got.status, 0) << got.err;
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.out.size(), 82u);
  EXPECT_EQ(RunCliArgs({"--profile", book, "book", "count", "--size", "9"}).out.substr(0, 11),
            "9x9 Easy 1\n");
}

// The name is passed to the system as the bytes given: a Latin-1 name is
// neither refused nor turned into another one.
TEST(BookProblemsTest, ABookNameThatIsNoUtf8IsUsedAsItIs) {
  const korvani::testing::TempFolder folder("korvani_cli_book_latin1");
  const std::string book = folder.PathOf("s\xE9ries/livre.ini");
  const CliRun stored =
      RunCliArgs({"--profile", book, "--seed", "1", "book", "store", kSinglesPuzzle});
  EXPECT_EQ(stored.status, 0) << stored.err;
  EXPECT_TRUE(fs::is_regular_file(book));
  EXPECT_EQ(RunCliArgs({"--profile", book, "book", "count", "--size", "9"}).status, 0);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    names.push_back(entry.path().filename());
  }
  EXPECT_EQ(names, std::vector<std::string>{"s\xE9ries"});
}

// 255 bytes, as long as a name may be: the book's temporary files and lock
// used to get names longer than that, and every filing failed.
TEST(BookProblemsTest, ABookNameAsLongAsTheFileSystemTakesIsUsed) {
  const korvani::testing::TempFolder folder("korvani_cli_book_long");
  const std::string book = folder.PathOf(std::string(251, 'b') + ".ini");
  const CliRun stored =
      RunCliArgs({"--profile", book, "--seed", "1", "book", "store", kSinglesPuzzle});
  EXPECT_EQ(stored.status, 0) << stored.err;
  const CliRun filled = RunCliArgs({"--profile", book, "--seed", "1", "book", "fill", "0", "1"});
  EXPECT_EQ(filled.status, 0) << filled.err;
  const CliRun got = RunCliArgs({"--profile", book, "--seed", "1", "book", "get", "0"});
  EXPECT_EQ(got.status, 0) << got.err;
  // The book and its lock, nothing left half-written.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace korvani::cli

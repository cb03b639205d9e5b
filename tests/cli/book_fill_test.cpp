// Korvani Sudoku. Licensed under the MIT licence.
// book fill: puzzles of a level made on several threads and filed a batch
// at a time, the book's rules kept, and nothing lost while another process
// files into the same book.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "creator/grid_check.h"
#include "profile/profile_store.h"
#include "support/cli_run.h"
#include "support/recording_toolkit.h"
#include "support/temp_folder.h"

namespace korvani::cli {
namespace {

using korvani::testing::CliRun;
using korvani::testing::RunCliArgs;

// The sections of a book and the values of their key lines, in file order.
std::map<std::string, std::vector<std::string>> BookSections(const std::string& path) {
  std::map<std::string, std::vector<std::string>> sections;
  std::istringstream in(korvani::testing::ReadFileBytes(path));
  std::string section;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      sections[section];
    } else if (const auto equals = line.find('='); equals != std::string::npos) {
      sections[section].push_back(line.substr(equals + 1));
    }
  }
  return sections;
}

// A book-form puzzle as a GridString, for the one-solution check.
std::string FromBookForm(std::string text) {
  for (char& ch : text) ch = ch == 'x' ? '0' : static_cast<char>('1' + (ch - 'H'));
  return text;
}

// The number in "Filed N ..." lines of a report, added up.
int FiledIn(const std::string& report) {
  int filed = 0;
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Filed ", 0) == 0) filed += std::stoi(line.substr(6));
  }
  return filed;
}

TEST(BookFillTest, FillsTheLevelWithProperPuzzlesAndSkipsWhatItHoldsAlready) {
  const korvani::testing::TempFolder folder("korvani_cli_fill");
  const std::string book = folder.PathOf("book.ini");
  const std::vector<std::string> fill = {"--seed", "6",    "--profile", book,
                                         "book",   "fill", "mild",      "12"};
  const CliRun first = RunCliArgs(fill);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(first.out.rfind("Filed 12 9x9 Mild puzzles in " + book + "\n", 0), 0u) << first.out;
  auto sections = BookSections(book);
  ASSERT_EQ(sections["3Mild"].size(), 12u);
  for (const auto& [section, values] : sections) {
    EXPECT_EQ(std::set<std::string>(values.begin(), values.end()).size(), values.size());
    for (const std::string& value : values) {
      EXPECT_EQ(CheckUniqueness(FromBookForm(value), 3), Uniqueness::kUnique) << value;
    }
  }
  const std::string before = korvani::testing::ReadFileBytes(book);

  // The same seed makes the same puzzles first: they are skipped, and
  // twelve new ones filed after them.
  const CliRun again = RunCliArgs(fill);
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_NE(again.out.find("Skipped 12 puzzles the book held already\n"), std::string::npos)
      << again.out;
  const std::string after = korvani::testing::ReadFileBytes(book);
  sections = BookSections(book);
  EXPECT_EQ(sections["3Mild"].size(), 24u);
  EXPECT_EQ(std::set<std::string>(sections["3Mild"].begin(), sections["3Mild"].end()).size(), 24u);
  // The book only grows: what was there is there still, byte for byte.
  for (const auto& [section, values] : BookSections(book)) {
    (void)values;
    EXPECT_NE(after.find("[" + section + "]"), std::string::npos);
  }
  std::istringstream old_lines(before);
  for (std::string line; std::getline(old_lines, line);) {
    EXPECT_NE(after.find(line + "\n"), std::string::npos) << line;
  }
}

TEST(BookFillTest, TheSameSeedFillsTheSameBookForAnyNumberOfJobs) {
  const korvani::testing::TempFolder folder("korvani_cli_fill_jobs");
  // Each size files into its own sections ("3..." for 9x9, "4..." for
  // 16x16), from workers and a filer that all work at that size.
  for (const char* size : {"9", "16"}) {
    SCOPED_TRACE(size);
    std::string first_book;
    for (const char* jobs : {"1", "3"}) {
      const std::string book = folder.PathOf(std::string("book") + size + "_" + jobs + ".ini");
      const CliRun r = RunCliArgs({"--seed", "2", "--profile", book, "book", "fill", "3", "6",
                                   "--size", size, "--jobs", jobs});
      ASSERT_EQ(r.status, 0) << r.err;
      const std::string content = korvani::testing::ReadFileBytes(book);
      if (first_book.empty()) {
        first_book = content;
        const char prefix = size == std::string("9") ? '3' : '4';
        for (const auto& [section, values] : BookSections(book)) {
          EXPECT_EQ(section.front(), prefix) << section;
          for (const std::string& value : values) {
            EXPECT_EQ(value.size(), size == std::string("9") ? 81u : 256u);
          }
        }
        EXPECT_GE(BookSections(book)[std::string(1, prefix) + "Difficult"].size(), 6u);
      } else {
        EXPECT_EQ(content, first_book);
      }
    }
  }
}

TEST(BookFillTest, ABookThatCannotBeUsedIsToldOnceBeforeAnyWork) {
  const korvani::testing::TempFolder folder("korvani_cli_fill_bad");
  const std::string book = folder.PathOf("folder.ini");
  std::filesystem::create_directory(book);
  const CliRun r = RunCliArgs({"--seed", "1", "--profile", book, "book", "fill", "0", "3"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "korvani-cli: error: " + book +
                       " cannot hold the puzzle book: it is a folder, not a file.\n");
  struct Case {
    std::vector<std::string> words;
    std::string message;
  } cases[] = {
      {{"fill", "1"}, "fill takes LEVEL and COUNT"},
      {{"fill", "Harder", "3"},
       "LEVEL is 0 Easy, 1 Mild, 2 Moderate, 3 Difficult or 4 Hard (number or name), not 'Harder'"},
      {{"fill", "1", "0"}, "COUNT is a number from 1 to 1000000, not '0'"},
      {{"fill", "1", "2", "--size", "12"}, "--size takes 9 or 16, not '12'"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--profile", book, "book"};
    args.insert(args.end(), c.words.begin(), c.words.end());
    const CliRun usage = RunCliArgs(args);
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.err, "korvani-cli: book: " + c.message + " (see korvani-cli book --help)\n");
  }
}

// Starts korvani-cli with `args`, its output into files in `folder`.
pid_t StartProgram(const std::vector<std::string>& args, const std::string& out_path) {
  const pid_t child = ::fork();
  if (child == 0) {
    const int in = ::open("/dev/null", O_RDONLY);
    const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(out, 2);
    std::vector<char*> argv;
    std::string program = KORVANI_CLI_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  return child;
}

int WaitFor(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A writer that files one line at a time for as long as it runs, as the
// window does: a child process of this test, which files notes 1 to
// `count` into section 3Notes of `book` and exits 0 when each was written.
pid_t StartNoteWriter(const std::string& book, int count) {
  const pid_t child = ::fork();
  if (child == 0) {
    korvani::testing::RecordingToolkit toolkit;
    ProfileStore store(toolkit);
    bool all = true;
    for (int key = 1; key <= count; ++key) {
      all &= store.WriteProfileValue(book, "3Notes", std::to_string(key),
                                     "note" + std::to_string(key)) == 1;
    }
    ::_exit(all ? 0 : 1);
  }
  return child;
}

// Two fills at once, each filing its batches while a third process keeps
// filing single lines: each batch is counted, checked for duplicates and
// written under the lock on a fresh read, so every line that any of them
// reports filed is in the book, under a key of its own.
TEST(BookFillTest, EveryPuzzleIsKeptWhileAnotherProcessFilesIntoTheBook) {
  const korvani::testing::TempFolder folder("korvani_cli_fill_race");
  const std::string book = folder.PathOf("book.ini");
  const std::string a_out = folder.PathOf("a.txt");
  const std::string b_out = folder.PathOf("b.txt");
  constexpr int kNotes = 400;
  const pid_t notes = StartNoteWriter(book, kNotes);
  const pid_t a = StartProgram(
      {"--seed", "31", "--profile", book, "book", "fill", "0", "200", "--jobs", "2"}, a_out);
  const pid_t b = StartProgram(
      {"--seed", "32", "--profile", book, "book", "fill", "mild", "100", "--jobs", "1"}, b_out);
  ASSERT_EQ(WaitFor(a), 0) << korvani::testing::ReadFileBytes(a_out);
  ASSERT_EQ(WaitFor(b), 0) << korvani::testing::ReadFileBytes(b_out);
  ASSERT_EQ(WaitFor(notes), 0);
  const std::string a_report = korvani::testing::ReadFileBytes(a_out);
  const std::string b_report = korvani::testing::ReadFileBytes(b_out);
  EXPECT_EQ(a_report.rfind("Filed 200 9x9 Easy puzzles", 0), 0u) << a_report;
  EXPECT_EQ(b_report.rfind("Filed 100 9x9 Mild puzzles", 0), 0u) << b_report;

  auto sections = BookSections(book);
  ASSERT_EQ(sections["3Notes"].size(), static_cast<std::size_t>(kNotes));
  for (int key = 1; key <= kNotes; ++key) {
    EXPECT_EQ(sections["3Notes"][static_cast<std::size_t>(key - 1)], "note" + std::to_string(key));
  }
  int puzzles = 0;
  for (const auto& [section, values] : sections) {
    SCOPED_TRACE(section);
    EXPECT_EQ(std::set<std::string>(values.begin(), values.end()).size(), values.size());
    if (section != "3Notes") puzzles += static_cast<int>(values.size());
  }
  EXPECT_EQ(puzzles, FiledIn(a_report) + FiledIn(b_report));
  EXPECT_GE(sections["3Easy"].size(), 200u);
  EXPECT_GE(sections["3Mild"].size(), 100u);
}

}  // namespace
}  // namespace korvani::cli

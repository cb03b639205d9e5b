// Korvani Sudoku. Licensed under the MIT licence.
// The korvani-cli program itself, run as a user runs it: what it says on
// its own standard error, its exit status, and a disk that fills up under
// it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace korvani::cli {
namespace {

namespace fs = std::filesystem;

const std::string kGrid =
    "000000008003000400090020060000079000000061200060502070008000500010000020405000003";

struct ProcessRun {
  int status = -1;
  std::string out, err;
};

struct ProcessSetup {
  std::vector<std::string> unset;          // environment variables the program does not get
  rlim_t file_size_limit = RLIM_INFINITY;  // bytes; a smaller limit stands in for a full disk
};

// Runs korvani-cli with `args`; its output goes through files in `folder`.
ProcessRun RunProgram(const std::vector<std::string>& args, const ProcessSetup& setup,
                      const korvani::testing::TempFolder& folder) {
  const std::string out_path = folder.PathOf("stdout.txt");
  const std::string err_path = folder.PathOf("stderr.txt");
  const pid_t child = ::fork();
  if (child == 0) {
    const int in = ::open("/dev/null", O_RDONLY);
    const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    for (const std::string& name : setup.unset) ::unsetenv(name.c_str());
    // A write past the limit fails with EFBIG, as one on a full disk fails
    // with ENOSPC, instead of killing the program.
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit cap{setup.file_size_limit, setup.file_size_limit};
    ::setrlimit(RLIMIT_FSIZE, &cap);
    std::vector<char*> argv;
    std::string program = KORVANI_CLI_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ProcessRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = korvani::testing::ReadFileBytes(out_path);
  run.err = korvani::testing::ReadFileBytes(err_path);
  fs::remove(out_path);
  fs::remove(err_path);
  return run;
}

std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(CliProcessTest, PrintSaysNothingButItsOwnWordsWithoutARuntimeFolder) {
#ifndef KORVANI_HAVE_PRINT_QT
  GTEST_SKIP() << "this build has no printing (built without the window)";
#endif
  const korvani::testing::TempFolder folder("korvani_cli_process");
  const std::string pdf = folder.PathOf("out.pdf");
  const ProcessRun run = RunProgram({"print", "--pdf", pdf, kGrid},
                                    {.unset = {"XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"}}, folder);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "Printed 1 puzzle on 1 page to " + pdf + "\n");
}

TEST(CliProcessTest, APrintOnAFullDiskFailsAndLeavesTheEarlierFile) {
#ifndef KORVANI_HAVE_PRINT_QT
  GTEST_SKIP() << "this build has no printing (built without the window)";
#endif
  const korvani::testing::TempFolder folder("korvani_cli_process");
  const std::string pdf = folder.Write("out.pdf", "earlier print");
  // A page of PDF takes several kilobytes; the disk takes 4.
  const ProcessRun full =
      RunProgram({"print", "--pdf", pdf, kGrid}, {.unset = {}, .file_size_limit = 4096}, folder);
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.out, "");
  EXPECT_EQ(full.err, "korvani-cli: print: cannot write " + pdf + ": File too large\n");
  EXPECT_EQ(korvani::testing::ReadFileBytes(pdf), "earlier print");
  EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"out.pdf"});

  const ProcessRun device = RunProgram({"print", "--pdf", "/dev/full", kGrid}, {}, folder);
  EXPECT_EQ(device.status, 1);
  EXPECT_EQ(device.out, "");
  EXPECT_EQ(device.err, "korvani-cli: print: cannot write /dev/full: No space left on device\n");
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST(CliProcessTest, FilingOnAFullDiskFailsOnceAndKeepsTheBook) {
  const korvani::testing::TempFolder folder("korvani_cli_process");
  // A book of 2000 bytes that may not grow past 2040: the next puzzle
  // does not fit.
  std::string book_content = "[3Easy]\r\n";
  while (book_content.size() < 2000) book_content += "; a note kept by hand\r\n";
  const std::string book = folder.Write("book.ini", book_content);
  const ProcessRun run =
      RunProgram({"--seed", "1", "--profile", book, "book", "store", kGrid},
                 {.unset = {}, .file_size_limit = book_content.size() + 40}, folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "korvani-cli: error: " + book +
                         " could not be saved: File too large. The file was left as it was.\n");
  EXPECT_EQ(korvani::testing::ReadFileBytes(book), book_content);
  EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"book.ini", "book.ini.lock"}));
}

}  // namespace
}  // namespace korvani::cli

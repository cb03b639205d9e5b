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
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/temp_folder.h"
#include "support/test_data.h"

namespace korvani::cli {
namespace {

namespace fs = std::filesystem;

const std::string kGrid =
    "000000008003000400090020060000079000000061200060502070008000500010000020405000003";

struct ProcessRun {
  int status = -1;
  std::string out, err;
};

// Stands for a standard stream the program starts with closed.
const std::string kClosed = "(closed)";

// What a write past the file-size limit does to a program that has not
// said otherwise.
enum class FileSizeSignal {
  kIgnored,  // the write fails with EFBIG, as one on a full disk fails
  kKills,    // the system's default
};

struct ProcessSetup {
  std::vector<std::string> unset;          // environment variables the program does not get
  rlim_t file_size_limit = RLIM_INFINITY;  // bytes; a smaller limit stands in for a full disk
  FileSizeSignal file_size_signal = FileSizeSignal::kIgnored;
  std::string input = "/dev/null";  // standard input, or kClosed
  std::string output;               // standard output, or kClosed; "" for a file read back
  std::string error;                // standard error, the same
};

ProcessSetup Input(std::string path) {
  ProcessSetup setup;
  setup.input = std::move(path);
  return setup;
}

ProcessSetup Output(std::string path) {
  ProcessSetup setup;
  setup.output = std::move(path);
  return setup;
}

ProcessSetup Error(std::string path) {
  ProcessSetup setup;
  setup.error = std::move(path);
  return setup;
}

ProcessSetup FileSizeLimit(rlim_t bytes) {
  ProcessSetup setup;
  setup.file_size_limit = bytes;
  return setup;
}

// Opens `path` onto descriptor `fd`, or closes `fd` for kClosed.
bool OpenOnto(int fd, const std::string& path, int flags) {
  if (path == kClosed) return ::close(fd) == 0;
  const int opened = ::open(path.c_str(), flags, 0644);
  if (opened < 0 || ::dup2(opened, fd) != fd) return false;
  // The number it was opened on may be one the program must find closed.
  if (opened != fd) ::close(opened);
  return true;
}

// Starts korvani-cli with `args`, its standard streams set up as `setup`
// says, and returns its process id.
pid_t StartProgram(const std::vector<std::string>& args, const ProcessSetup& setup,
                   const std::string& out_path, const std::string& err_path) {
  const pid_t child = ::fork();
  if (child == 0) {
    const int write_flags = O_WRONLY | O_CREAT | O_TRUNC;
    if (!OpenOnto(0, setup.input, O_RDONLY) || !OpenOnto(1, out_path, write_flags) ||
        !OpenOnto(2, err_path, write_flags)) {
      ::_exit(126);
    }
    for (const std::string& name : setup.unset) ::unsetenv(name.c_str());
    ::signal(SIGXFSZ, setup.file_size_signal == FileSizeSignal::kIgnored ? SIG_IGN : SIG_DFL);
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
  return child;
}

// A signal is no exit status: 128 and its number, as a shell says.
int StatusOf(int wait_status) {
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
}

// Runs korvani-cli with `args`; its output goes through files in `folder`.
ProcessRun RunProgram(const std::vector<std::string>& args, const ProcessSetup& setup,
                      const korvani::testing::TempFolder& folder) {
  const std::string out_path = setup.output.empty() ? folder.PathOf("stdout.txt") : setup.output;
  const std::string err_path = setup.error.empty() ? folder.PathOf("stderr.txt") : setup.error;
  const pid_t child = StartProgram(args, setup, out_path, err_path);
  int status = 0;
  ::waitpid(child, &status, 0);
  ProcessRun run;
  run.status = StatusOf(status);
  if (setup.output.empty()) {
    run.out = korvani::testing::ReadFileBytes(out_path);
    fs::remove(out_path);
  }
  if (setup.error.empty()) {
    run.err = korvani::testing::ReadFileBytes(err_path);
    fs::remove(err_path);
  }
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
  const ProcessRun run = RunProgram(
      {"print", "--pdf", pdf, kGrid},
      [] {
        ProcessSetup setup;
        setup.unset = {"XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"};
        return setup;
      }(),
      folder);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "Printed 1 puzzle on 1 page to " + pdf + "\n");
}

TEST(CliProcessTest, APrintWithoutItsPdfModuleSaysSoAndTheOtherCommandsRun) {
#ifndef KORVANI_HAVE_PRINT_QT
  GTEST_SKIP() << "this build has no printing (built without the window)";
#endif
  // The program alone in a folder, as a broken install leaves it.
  const korvani::testing::TempFolder folder("korvani_cli_process");
  const std::string program = folder.PathOf("korvani-cli");
  fs::copy_file(KORVANI_CLI_PROGRAM, program);
  const std::string pdf = folder.PathOf("out.pdf");
  const auto run = [&](const std::string& args) {
    const std::string command = "env -u KORVANI_CLI_PDF_MODULE '" + program + "' " + args + " >'" +
                                folder.PathOf("said") + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  const auto said = [&] {
    std::ifstream in(folder.PathOf("said"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(run("print --pdf '" + pdf + "' " + kGrid), 2);
  EXPECT_NE(said().find("korvani-cli: print is not available: its PDF module "
                        "korvani-cli-pdf.so is not installed"),
            std::string::npos)
      << said();
  EXPECT_FALSE(fs::exists(pdf));
  EXPECT_EQ(run("solve --count " + kGrid), 0);
  EXPECT_EQ(said(), "1\n");
}

TEST(CliProcessTest, APrintOnAFullDiskFailsAndLeavesTheEarlierFile) {
#ifndef KORVANI_HAVE_PRINT_QT
  GTEST_SKIP() << "this build has no printing (built without the window)";
#endif
  const korvani::testing::TempFolder folder("korvani_cli_process");
  const std::string pdf = folder.Write("out.pdf", "earlier print");
  // A page of PDF takes several kilobytes; the disk takes 4.
  const ProcessRun full = RunProgram({"print", "--pdf", pdf, kGrid}, FileSizeLimit(4096), folder);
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

// Standard input closed (<&-) or a folder (< /tmp) used to abort with an
// uncaught exception.
TEST(CliProcessTest, StandardInputThatCannotBeReadIsOneMessageAndStatusOne) {
  const korvani::testing::TempFolder folder("korvani_cli_process");
  const std::string pdf = folder.PathOf("out.pdf");
  struct Case {
    std::vector<std::string> args;
    std::string command;
  } cases[] = {
      {{"solve"}, "solve"},
      {{"solve", "--count"}, "solve"},
      {{"--expert", "solve", "--json"}, "solve"},
      {{"grade"}, "grade"},
      {{"print", "--pdf", pdf}, "print"},
  };
  for (const Case& c : cases) {
    for (const auto& [input, reason] : {std::pair{kClosed, "it is closed"},
                                        std::pair{folder.Path().string(), "it is a folder"}}) {
      SCOPED_TRACE(c.args.back() + " < " + input);
      const ProcessRun run = RunProgram(c.args, Input(input), folder);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "korvani-cli: " + c.command +
                             ": cannot read standard input: " + std::string(reason) + "\n");
    }
  }
  EXPECT_FALSE(fs::exists(pdf));
  // Bad usage is still bad usage, and grids given as arguments need no input.
  EXPECT_EQ(RunProgram({"solve", "--bogus"}, Input(kClosed), folder).status, 2);
  const ProcessRun given = RunProgram({"solve", "--count", kGrid}, Input(kClosed), folder);
  EXPECT_EQ(given.status, 0);
  EXPECT_EQ(given.out, "1\n");
}

// A failed write to standard output used to be reported as success.
TEST(CliProcessTest, AFailedWriteEndsTheCommandWithStatusOneAndTheReason) {
  const korvani::testing::TempFolder folder("korvani_cli_process");
  const std::string book = folder.PathOf("book.ini");
  const std::string single =
      "050703060007000800000816000000030000005000100730040086906000204840572093000409000";
  struct Case {
    std::vector<std::string> args;
    std::string command;  // "" for the program's own output
  } cases[] = {
      {{"solve", kGrid}, "solve"},
      {{"solve", "--json", kGrid}, "solve"},
      {{"solve", "--count", kGrid}, "solve"},
      {{"--seed", "1", "grade", kGrid}, "grade"},
      {{"--seed", "1", "generate", "0", "--count", "3"}, "generate"},
      {{"--seed", "1", "--profile", book, "book", "store", single}, "book"},
      {{"--profile", book, "book", "count"}, "book"},
      {{"--seed", "1", "--profile", book, "book", "get", "0"}, "book"},
      {{"--seed", "1", "--profile", book, "book", "fill", "0", "1"}, "book"},
      {{"--help"}, ""},
      {{"solve", "--help"}, "solve"},
      {{"--version"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const ProcessRun full = RunProgram(c.args, Output("/dev/full"), folder);
    EXPECT_EQ(full.status, 1);
    const std::string prefix = c.command.empty() ? "" : c.command + ": ";
    EXPECT_TRUE(full.err.ends_with("korvani-cli: " + prefix +
                                   "cannot write to standard output: No space left on device\n"))
        << full.err;
  }
  const ProcessRun closed =
      RunProgram({"--seed", "1", "generate", "0", "--count", "2"}, Output(kClosed), folder);
  EXPECT_EQ(closed.status, 1);
  EXPECT_EQ(closed.err, "korvani-cli: generate: cannot write to standard output: it is closed\n");
  // Nobody is left to tell when standard error fails, but the status says it.
  const ProcessRun quiet = RunProgram({"--profile", folder.PathOf("none.ini"), "book", "count"},
                                      Error("/dev/full"), folder);
  EXPECT_EQ(quiet.status, 1);
}

// A file-size limit used to kill a print in the middle of its write, which
// left its temporary file beside the PDF; the program ignores the signal,
// so the write fails as on a full disk and cleans up after itself.
TEST(CliProcessTest, AFileSizeLimitFailsAPrintWithoutKillingIt) {
#ifndef KORVANI_HAVE_PRINT_QT
  GTEST_SKIP() << "this build has no printing (built without the window)";
#endif
  const korvani::testing::TempFolder folder("korvani_cli_process");
  const std::string pdf = folder.PathOf("out.pdf");
  ProcessSetup limited = FileSizeLimit(4096);
  limited.file_size_signal = FileSizeSignal::kKills;
  const ProcessRun run = RunProgram({"print", "--pdf", pdf, kGrid}, limited, folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "korvani-cli: print: cannot write " + pdf + ": File too large\n");
  EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{});
}

// Ctrl+C ends a run at once, whatever its workers are doing: here two of
// them deep in the nested forcing chains of the hardest puzzles, which
// take seconds each.
TEST(CliProcessTest, CtrlCEndsALongExpertRatingOnEveryJob) {
  const korvani::testing::TempFolder folder("korvani_cli_process");
  std::string hardest;
  const auto lines =
      korvani::testing::ReadTextLines(korvani::testing::CorpusPath("forum_hardest_1106_9x9.txt"));
  for (std::size_t i = 0; i < 8; ++i) hardest += lines.at(i) + "\n";
  const std::string input = folder.Write("hardest.txt", hardest);
  const pid_t child = StartProgram({"--jobs", "2", "--expert", "grade", "--rating"}, Input(input),
                                   folder.PathOf("stdout.txt"), folder.PathOf("stderr.txt"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(::kill(child, SIGINT), 0);
  // Rating the eight takes tens of seconds; a run that heeds the signal
  // is gone within a fraction of one.
  int status = 0;
  pid_t ended = 0;
  for (int wait = 0; wait < 100 && ended == 0; ++wait) {
    ended = ::waitpid(child, &status, WNOHANG);
    if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (ended == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    FAIL() << "the run went on for 10 s after Ctrl+C";
  }
  EXPECT_EQ(StatusOf(status), 128 + SIGINT);
}

TEST(CliProcessTest, FilingOnAFullDiskFailsOnceAndKeepsTheBook) {
  const korvani::testing::TempFolder folder("korvani_cli_process");
  // A book of 2000 bytes that may not grow past 2040: the next puzzle
  // does not fit.
  std::string book_content = "[3Easy]\r\n";
  while (book_content.size() < 2000) book_content += "; a note kept by hand\r\n";
  const std::string book = folder.Write("book.ini", book_content);
  const ProcessRun run = RunProgram({"--seed", "1", "--profile", book, "book", "store", kGrid},
                                    FileSizeLimit(book_content.size() + 40), folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "korvani-cli: error: " + book +
                         " could not be saved: File too large. The file was left as it was.\n");
  EXPECT_EQ(korvani::testing::ReadFileBytes(book), book_content);
  EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"book.ini", "book.ini.lock"}));
}

}  // namespace
}  // namespace korvani::cli

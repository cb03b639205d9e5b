// Korvani Sudoku. Licensed under the MIT licence.
// The one reader of files the program did not make and the one writer of
// files it replaces: things that are not files are refused at once with
// the reason, no read goes past its limit, and a write that cannot
// complete (a full disk, a full device) says so and leaves the old file.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "book_fixture.h"
#include "platform/file_reading.h"
#include "platform/file_writing.h"

namespace korvani::testing {
namespace {

namespace fs = std::filesystem;

using FileAccessTest = BookFolderTest;

// A Unix socket bound at `path`; the descriptor stays open for the test.
int BindSocket(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return -1;
  return fd;
}

TEST_F(FileAccessTest, WhatIsNoRegularFileIsRefusedAtOnceWithTheReason) {
  const std::string pipe = Path("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const std::string folder = Path("folder");
  fs::create_directory(folder);
  const std::string device_link = Path("zero");
  fs::create_symlink("/dev/zero", device_link);
  const std::string dangling = Path("dangling");
  fs::create_symlink(Path("nowhere"), dangling);
  const std::string socket_path = Path("socket");
  const int socket_fd = BindSocket(socket_path);
  ASSERT_GE(socket_fd, 0);

  struct Case {
    std::string path;
    FileReadStatus status;
    std::string problem;
  } cases[] = {
      {pipe, FileReadStatus::kNotAFile, "it is a named pipe, not a file"},
      {folder, FileReadStatus::kNotAFile, "it is a folder, not a file"},
      {device_link, FileReadStatus::kNotAFile, "it is a device, not a file"},
      {"/dev/null", FileReadStatus::kNotAFile, "it is a device, not a file"},
      {dangling, FileReadStatus::kNotAFile,
       "it is a link to a file that does not exist: " + Path("nowhere")},
      {socket_path, FileReadStatus::kNotAFile, "it is a socket, not a file"},
      {Path("missing"), FileReadStatus::kMissing, "it does not exist"},
      {"", FileReadStatus::kMissing, "no file was named"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A pipe or a device must not hold the read up: well under a second.
    const auto start = std::chrono::steady_clock::now();
    const FileRead read = ReadRegularFile(c.path, 1024);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.problem, c.problem);
    EXPECT_EQ(read.content, "");
    if (c.status == FileReadStatus::kNotAFile) {
      EXPECT_EQ(NotARegularFileReason(c.path), c.problem);
    }
  }
  EXPECT_EQ(NotARegularFileReason(Path("missing")), std::nullopt);
  ::close(socket_fd);
}

TEST_F(FileAccessTest, NoReadGoesPastItsLimitWhateverSizeTheFileReports) {
  const std::string small = Path("small");
  WriteFile(small, std::string(1024, 'a'));
  FileRead read = ReadRegularFile(small, 1024);
  EXPECT_EQ(read.status, FileReadStatus::kOk);
  EXPECT_EQ(read.content.size(), 1024u);

  read = ReadRegularFile(small, 1023);
  EXPECT_EQ(read.status, FileReadStatus::kTooLarge);
  EXPECT_EQ(read.problem, "it is larger than 1023 bytes");
  EXPECT_EQ(read.reported_size, 1024u);

  // /proc files are regular, report a size of 0 and hold far more than 16
  // bytes: only the bytes read count.
  read = ReadRegularFile("/proc/self/maps", 16);
  ASSERT_EQ(read.status, FileReadStatus::kTooLarge) << read.problem;
  EXPECT_EQ(read.reported_size, 0u);
  EXPECT_EQ(read.content, "");
}

// A full disk, without needing one: the writing process may not make files
// larger than `limit` bytes. Runs `body` in a child so the limit stays
// there; the child's exit status is its result.
template <typename Body>
bool UnderFileSizeLimit(rlim_t limit, Body body) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
    const rlimit cap{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &cap) != 0) ::_exit(2);
    ::_exit(body() ? 0 : 1);
  }
  return ChildSucceeded(child);
}

TEST_F(FileAccessTest, AWriteThatCannotCompleteFailsAndLeavesTheOldFile) {
  const std::string book = Path("book.ini");
  const std::string old_content = "[3Easy]\r\n1=HIJ\r\n";
  WriteFile(book, old_content);
  EXPECT_TRUE(UnderFileSizeLimit(4096, [&] {
    std::string problem;
    return !ReplaceFileContent(book, std::string(64 * 1024, 'x'), &problem) &&
           problem == "File too large";
  }));
  EXPECT_EQ(ReadFile(book), old_content);
  // No half-written temporary file is left beside it.
  for (const auto& entry : fs::directory_iterator(folder_.Path())) {
    EXPECT_EQ(entry.path().filename(), "book.ini");
  }

  // A full device takes nothing and says so.
  std::string problem;
  EXPECT_FALSE(WriteFileContent("/dev/full", "%PDF-1.4", &problem));
  EXPECT_EQ(problem, "No space left on device");
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  // A device that takes everything is written into, never replaced.
  EXPECT_TRUE(WriteFileContent("/dev/null", "%PDF-1.4", &problem)) << problem;
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(FileAccessTest, WritesGoIntoANamedPipeThatIsReadAndRefuseOneThatIsNot) {
  const std::string pipe = Path("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  std::string problem;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(WriteFileContent(pipe, "unread", &problem));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(problem, "nothing is reading from the named pipe");

  std::string received;
  std::thread reader([&] { received = ReadFileBytes(pipe); });
  // The reader opens the pipe when its thread runs; try until it has.
  const std::string content(200 * 1024, 'p');
  bool written = false;
  for (int attempt = 0; attempt < 200 && !written; ++attempt) {
    written = WriteFileContent(pipe, content, &problem);
    if (!written) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!written) ::close(::open(pipe.c_str(), O_WRONLY));  // lets the reader end
  reader.join();
  EXPECT_TRUE(written) << problem;
  EXPECT_EQ(received.size(), content.size());
  EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST_F(FileAccessTest, RefusesToReplaceWhatIsNoRegularFile) {
  fs::create_directory(Path("folder"));
  fs::create_symlink(Path("nowhere"), Path("dangling"));
  struct Case {
    std::string path;
    std::string problem;
  } cases[] = {
      {Path("folder"), "it is a folder, not a file"},
      {Path("dangling"), "it is a link to a file that does not exist: " + Path("nowhere")},
      {"/dev/null", "it is a device, not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string problem;
    EXPECT_FALSE(ReplaceFileContent(c.path, "x", &problem));
    EXPECT_EQ(problem, c.problem);
  }
  EXPECT_FALSE(fs::exists(Path("nowhere")));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// The pid of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ChildSucceeded(child);
  return child;
}

TEST_F(FileAccessTest, OnlyTheTemporaryFilesOfWritersThatAreGoneOrLongAgoAreRemoved) {
  const std::string book = Path("book.ini");
  WriteFile(book, "[3Easy]\r\n");
  const std::string me = std::to_string(::getpid());
  const std::string gone = std::to_string(EndedProcess());
  const auto long_ago = fs::file_time_type::clock::now() - std::chrono::minutes(20);
  struct Case {
    std::string name;
    bool old;
    bool removed;
  } cases[] = {
      {"book.ini.tmp" + gone + "-0", false, true},  // its writer was killed
      {"book.ini.tmp" + gone + "-17", false, true},
      {"book.ini.tmp" + me + "-0", false, false},  // a live writer's
      {"book.ini.tmp" + me + "-1", true, true},    // live, but long ago
      {"book.ini.tmp" + gone, false, false},       // not a temporary file's name
      {"book.ini.tmp" + gone + "-x", false, false},
      {"book.ini.tmpabc-0", false, false},
      {"other.ini.tmp" + gone + "-0", false, false},  // another file's
      {"book.ini", false, false},
  };
  for (const Case& c : cases) {
    if (c.name != "book.ini") WriteFile(Path(c.name), "partial");
    if (c.old) fs::last_write_time(Path(c.name), long_ago);
  }
  fs::create_symlink(book, Path("book.ini.tmp" + gone + "-5"));
  EXPECT_EQ(RemoveStaleTemporaryFiles(book, std::chrono::minutes(10)), 3);
  for (const Case& c : cases) {
    EXPECT_EQ(fs::exists(Path(c.name)), !c.removed) << c.name;
  }
  EXPECT_TRUE(fs::is_symlink(Path("book.ini.tmp" + gone + "-5")));
}

// A name as long as the file system takes (255 bytes) has its temporary
// files and its lock beside it all the same, their names cut to fit, and
// the cut names are still known as its own.
TEST_F(FileAccessTest, ANameAtTheFileSystemsLimitHasTemporaryFilesAndALockOfItsOwn) {
  // "é" is two bytes: a cut never splits it.
  const std::string longest = Path(std::string(250, 'b') + "\xC3\xA9.in");
  ASSERT_EQ(fs::path(longest).filename().string().size(), 255u);
  std::string problem;
  ASSERT_TRUE(ReplaceFileContent(longest, "[3Easy]\r\n", &problem)) << problem;
  EXPECT_EQ(ReadFileBytes(longest), "[3Easy]\r\n");
  const std::string lock = PathBeside(longest, ".lock");
  EXPECT_EQ(fs::path(lock).filename().string(), std::string(250, 'b') + ".lock");
  EXPECT_EQ(fs::path(PathBeside(longest, ".abc")).filename().string(),
            std::string(250, 'b') + ".abc");
  EXPECT_EQ(PathBeside(Path("short.ini"), ".lock"), Path("short.ini.lock"));

  const std::string gone = std::to_string(EndedProcess());
  const std::string killed = PathBeside(longest, ".tmp" + gone + "-0");
  EXPECT_LE(fs::path(killed).filename().string().size(), 255u);
  WriteFile(killed, "partial");
  // Another file whose name starts the same is not this one's.
  const std::string other = Path(std::string(240, 'b') + ".tmp" + gone + "-0");
  WriteFile(other, "partial");
  EXPECT_TRUE(HasTemporaryFiles(longest));
  EXPECT_EQ(RemoveTemporaryFilesOfEndedWriters(longest), 1);
  EXPECT_FALSE(fs::exists(killed));
  EXPECT_TRUE(fs::exists(other));
}

}  // namespace
}  // namespace korvani::testing

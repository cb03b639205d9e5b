// Korvani Sudoku. Licensed under the MIT licence.
// Loading grid files: the right shapes load, everything else is refused
// with a message naming the file, quickly, without reading a huge file or
// waiting on a pipe.

#include "creator/grid_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "book_fixture.h"

namespace korvani::testing {
namespace {

constexpr std::string_view kSinglesPuzzle =
    "050703060007000800000816000000030000005000100730040086906000204840572093000409000";

std::string Rows(std::string_view grid, int grid_size, std::string_view line_end) {
  std::string text;
  for (int r = 0; r < grid_size; ++r) {
    text += std::string(grid.substr(static_cast<std::size_t>(r * grid_size), grid_size));
    text += line_end;
  }
  return text;
}

using GridFileTest = BookFolderTest;

TEST_F(GridFileTest, GridsOfTheRightShapeLoad) {
  const std::string grid16 = std::string(200, '0') + std::string(56, 'A');
  struct Case {
    const char* name;
    std::string content;
    int grid_size;
    std::string cells;
  } cases[] = {
      {"puzzle.kvn", std::string(kSinglesPuzzle) + "\r\n", 9, std::string(kSinglesPuzzle)},
      {"no_line_end.kvn", std::string(kSinglesPuzzle), 9, std::string(kSinglesPuzzle)},
      {"big.kvn", grid16 + ",anything after the comma\r\n", 16, grid16},
      // ".kvn" anywhere in the name, case-sensitive.
      {"a.kvn.txt", std::string(kSinglesPuzzle) + "\n", 9, std::string(kSinglesPuzzle)},
      {"rows.txt", Rows(kSinglesPuzzle, 9, "\r\n"), 9, std::string(kSinglesPuzzle)},
      {"ROWS.KVN", Rows(kSinglesPuzzle, 9, "\n"), 9, std::string(kSinglesPuzzle)},
      {"one_line.txt", std::string(kSinglesPuzzle), 9, std::string(kSinglesPuzzle)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(Path(c.name), c.content);
    const GridFileResult result = ReadGridFile(Path(c.name), c.grid_size);
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.cells, c.cells);
  }
}

TEST_F(GridFileTest, WrongShapesGiveTheGridMessage) {
  struct Case {
    const char* name;
    std::string content;
    int grid_size;
  } cases[] = {
      {"short.kvn", std::string(kSinglesPuzzle.substr(0, 80)) + "\r\n", 9},
      {"long.kvn", std::string(kSinglesPuzzle) + "0\r\n", 9},
      {"nine_in_sixteen.kvn", std::string(kSinglesPuzzle) + "\r\n", 16},
      {"empty.kvn", "", 9},
      {"rows_short.txt", Rows(kSinglesPuzzle.substr(0, 72), 9, "\n"), 9},
      {"text.txt", "Dear diary,\nno Sudoku today.\n", 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(Path(c.name), c.content);
    const GridFileResult result = ReadGridFile(Path(c.name), c.grid_size);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, kNotAGridFileMessage);
    EXPECT_FALSE(result.detail.empty());
    EXPECT_TRUE(result.cells.empty());
  }
}

TEST_F(GridFileTest, FilesThatAreNoGridFilesAreRefusedQuicklyNamingThePath) {
  // A 1 GB sparse file: the size alone refuses it, nothing is read.
  const std::string huge = Path("huge.kvn");
  {
    const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{1} << 30), 0);
    ::close(fd);
  }
  const std::string binary = Path("binary.kvn");
  WriteFile(binary, std::string(kSinglesPuzzle.substr(0, 40)) + std::string(1, '\0') +
                        std::string(kSinglesPuzzle.substr(41)));
  const std::string pipe = Path("pipe.kvn");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const std::string folder = Path("folder.kvn");
  std::filesystem::create_directory(folder);
  // A device reports a size of 0 and never ends.
  const std::string device = Path("zero.kvn");
  std::filesystem::create_symlink("/dev/zero", device);
  const std::string dangling = Path("dangling.kvn");
  std::filesystem::create_symlink(Path("gone.kvn"), dangling);

  struct Case {
    std::string path;
    std::string says;
  } cases[] = {
      {huge, "too large"},
      {binary, "not a text file"},
      {pipe, "it is a named pipe, not a file"},
      {folder, "it is a folder, not a file"},
      {device, "it is a device, not a file"},
      {dangling, "it is a link to a file that does not exist: " + Path("gone.kvn")},
      {Path("missing.kvn"), "could not be read: it does not exist"},
      {"", "No file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto start = std::chrono::steady_clock::now();
    const GridFileResult result = ReadGridFile(c.path, 9);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find(c.path), std::string::npos) << result.message;
    EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
  }
}

TEST_F(GridFileTest, AFileWithoutReadPermissionIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
  const std::string path = Path("secret.kvn");
  WriteFile(path, std::string(kSinglesPuzzle));
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  const GridFileResult result = ReadGridFile(path, 9);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find(path + " could not be read: Permission denied"), std::string::npos);
}

}  // namespace
}  // namespace korvani::testing

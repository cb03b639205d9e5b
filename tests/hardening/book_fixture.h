// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace korvani::testing {

// A folder of the test's own for a book and its lock and temporary files.
class BookFolderTest : public ::testing::Test {
 protected:
  BookFolderTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("korvani_hardening_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~BookFolderTest() override {
    std::error_code ignored;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  static void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path folder_;
};

// A puzzle text in book form unique to `number`: 81 characters of H to P
// and x, the number written in base 10 over the first cells so that no two
// numbers share a text.
inline std::string BookText(int number) {
  std::string text(81, 'x');
  const std::string digits = std::to_string(number);
  for (std::size_t i = 0; i < digits.size(); ++i)
    text[i] = static_cast<char>('H' + digits[i] - '0');
  text[80] = 'P';
  return text;
}

// Waits for a child process; true when it ran to its end with status 0.
inline bool ChildSucceeded(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace korvani::testing

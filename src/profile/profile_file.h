// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Reading a profile file whole and cutting it into lines.

namespace korvani {

// A book of a quarter of a million 16x16 puzzles fits; anything larger is
// not a puzzle book, and reading it would only hold the window up.
inline constexpr std::size_t kMaxProfileBytes = 64 * 1024 * 1024;

enum class ProfileReadStatus { kOk, kMissing, kNotAFile, kNotText, kTooLarge, kUnreadable };

struct ProfileRead {
  ProfileReadStatus status = ProfileReadStatus::kOk;
  std::string content;  // the file's bytes when kOk
  std::string problem;  // why it could not be read, as a phrase, otherwise
};

// Reads the regular file at `path` (links followed) through
// ReadRegularFile, at most kMaxProfileBytes. A folder, a device, a pipe or
// a link to nothing is kNotAFile; a file holding NUL bytes is kNotText.
ProfileRead ReadProfileFile(const std::string& path);

// One line of a profile file: `text` without its line end (and, on the
// first line, without a UTF-8 byte order mark); [begin, end) are the
// line's bytes in the content including both.
struct ProfileLine {
  std::string_view text;
  std::size_t begin = 0;
  std::size_t end = 0;
  bool has_line_end = false;
};

// Cuts `content` at CR LF, LF or a lone CR. A line end at the very end of
// the content does not start another, empty line.
std::vector<ProfileLine> SplitProfileLines(std::string_view content);

}  // namespace korvani

// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Reading a profile file whole, cutting it into lines, and replacing it
// without ever leaving a half-written file behind.

namespace korvani {

enum class ProfileReadStatus { kOk, kMissing, kNotAFile, kNotText, kUnreadable };

struct ProfileRead {
  ProfileReadStatus status = ProfileReadStatus::kOk;
  std::string content;  // the file's bytes when kOk
  std::string problem;  // why it could not be read, as a phrase, otherwise
};

// Reads the regular file at `path` (symbolic links followed). A folder, a
// device or a pipe is kNotAFile; a file holding NUL bytes is kNotText.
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

// Replaces the file at `path` with `content`: writes a temporary file in
// the same folder, flushes it to disk and renames it over the old one, so
// the old file stays whole whatever fails. An existing file keeps its
// permissions; a read-only one is refused. Returns false with `problem`
// set (and no temporary file left behind) on failure.
bool ReplaceProfileFile(const std::string& path, std::string_view content, std::string* problem);

}  // namespace korvani

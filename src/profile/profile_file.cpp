// Korvani Sudoku. Licensed under the MIT licence.
#include "profile/profile_file.h"

#include "platform/file_reading.h"

namespace korvani {
namespace {

// This is the UTF-8 byte order mark, which is kept out of the first line's text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Each reading status maps to the profile status of the same meaning; kUnreadable and any value
// not listed become kUnreadable.
ProfileReadStatus StatusOf(FileReadStatus status) {
  switch (status) {
    case FileReadStatus::kOk:
      return ProfileReadStatus::kOk;
    case FileReadStatus::kMissing:
      return ProfileReadStatus::kMissing;
    case FileReadStatus::kNotAFile:
      return ProfileReadStatus::kNotAFile;
    case FileReadStatus::kTooLarge:
      return ProfileReadStatus::kTooLarge;
    case FileReadStatus::kUnreadable:
      break;
  }
  return ProfileReadStatus::kUnreadable;
}

}  // namespace

ProfileRead ReadProfileFile(const std::string& path) {
  FileRead file = ReadRegularFile(path, kMaxProfileBytes);
  ProfileRead read;
  read.status = StatusOf(file.status);
  read.problem = std::move(file.problem);
  // The suffix extends whatever phrase the reader gave.
  if (read.status == ProfileReadStatus::kTooLarge) read.problem += ", too large for a puzzle book";
  if (read.status != ProfileReadStatus::kOk) return read;
  // A NUL byte anywhere rejects the file as kNotText, and its content stays empty.
  if (file.content.find('\0') != std::string::npos) {
    read.status = ProfileReadStatus::kNotText;
    read.problem = "it is not a text file (it contains NUL bytes)";
    return read;
  }
  read.content = std::move(file.content);
  return read;
}

std::vector<ProfileLine> SplitProfileLines(std::string_view content) {
  std::vector<ProfileLine> lines;
  // `pos` is where a line's text starts and `begin` is where its bytes start; they differ only on
  // a first line that follows a byte order mark.
  std::size_t pos = content.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  std::size_t begin = 0;
  while (pos < content.size()) {
    ProfileLine line;
    line.begin = begin;
    // Example: "a\r\nb\rc" gives "a" as [0,3), "b" as [3,5) and "c" as [5,6) with no line end.
    const auto stop = content.find_first_of("\r\n", pos);
    if (stop == std::string_view::npos) {
      line.text = content.substr(pos);
      line.end = content.size();
    } else {
      line.text = content.substr(pos, stop - pos);
      line.end = stop + 1;
      // Only CR followed by LF is joined; "\n\r" is two line ends, and the CR ends an empty line.
      if (content[stop] == '\r' && line.end < content.size() && content[line.end] == '\n') {
        ++line.end;
      }
      line.has_line_end = true;
    }
    lines.push_back(line);
    // The loop stops at the end of the content, so a final line end adds no empty line; empty
    // content, or only a byte order mark, gives no lines.
    pos = begin = line.end;
  }
  return lines;
}

}  // namespace korvani

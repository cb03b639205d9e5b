// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/grid_file.h"

#include <optional>
#include <string_view>

#include "creator/typed_grid.h"
#include "engine/grid_text.h"
#include "platform/file_reading.h"

namespace korvani {
namespace {

GridFileResult Refused(std::string message) {
  GridFileResult result;
  result.message = std::move(message);
  return result;
}

GridFileResult WrongShape(std::string detail) {
  GridFileResult result = Refused(kNotAGridFileMessage);
  result.detail = std::move(detail);
  return result;
}

// The file's text, or nullopt with the message for a file that is no grid
// file whatever its text.
std::optional<std::string> ReadContent(const std::string& path, std::string* message) {
  FileRead read = ReadRegularFile(path, kMaxGridFileBytes);
  switch (read.status) {
    case FileReadStatus::kOk:
      break;
    case FileReadStatus::kMissing:
    case FileReadStatus::kUnreadable:
      *message = path + " could not be read: " + read.problem + ".";
      return std::nullopt;
    case FileReadStatus::kNotAFile:
      *message = path + " cannot be a grid file: " + read.problem + ".";
      return std::nullopt;
    case FileReadStatus::kTooLarge:
      *message = path + " is too large to be a grid file (" +
                 (read.reported_size > kMaxGridFileBytes
                      ? std::to_string(read.reported_size) + " bytes"
                      : "over " + std::to_string(kMaxGridFileBytes) + " bytes") +
                 "; a grid file has a few hundred).";
      return std::nullopt;
  }
  if (read.content.find('\0') != std::string::npos) {
    *message = path + " is not a text file, so it cannot be a grid file.";
    return std::nullopt;
  }
  return std::move(read.content);
}

}  // namespace

GridFileResult ReadGridFile(const std::string& path, int grid_size) {
  if (grid_size != 9 && grid_size != 16) {
    return Refused("Grids are 9x9 or 16x16, not " + std::to_string(grid_size) + " wide.");
  }
  if (path.empty()) return Refused("No file was named.");
  std::string message;
  const std::optional<std::string> content = ReadContent(path, &message);
  if (!content) return Refused(message);

  // Editors on some systems start a UTF-8 file with a byte-order mark.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const std::string_view text = std::string_view(*content).starts_with(kByteOrderMark)
                                    ? std::string_view(*content).substr(kByteOrderMark.size())
                                    : std::string_view(*content);
  const bool kvn = path.find(".kvn") != std::string::npos;
  ParsedGrid read =
      ReadGridFileText(text, kvn ? GridFileForm::kKvnLine : GridFileForm::kAnyForm, grid_size);
  if (!read.error.empty()) return WrongShape(std::move(read.error));
  const int read_size = read.box_size * read.box_size;
  if (read_size != grid_size) {
    GridFileResult wrong = WrongShape("holds a " + std::to_string(read_size) + "x" +
                                      std::to_string(read_size) + " grid");
    wrong.other_grid_size = read_size;
    return wrong;
  }
  GridFileResult result;
  result.cells = std::move(read.grid);
  result.candidates = std::move(read.candidates);
  if (kvn) {
    const std::string_view field = KvnFirstField(text);
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    if (field.size() < line.size() && line[field.size()] == ',') {
      result.givens_field = std::string(KvnFirstField(line.substr(field.size() + 1)));
    }
  }
  result.ok = true;
  return result;
}

}  // namespace korvani

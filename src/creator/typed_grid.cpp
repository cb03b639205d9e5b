// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/typed_grid.h"

#include <istream>
#include <vector>

#include "creator/grid_check.h"
#include "engine/grid_forms.h"

namespace korvani {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(kWhiteSpace) == std::string_view::npos;
}

}  // namespace

ParsedGrid ParseTypedGrid(std::string_view text) {
  ParsedGrid parsed;
  GridReading reading = ReadGridText(text);
  if (!reading.error.empty()) {
    parsed.error = std::move(reading.error);
    return parsed;
  }
  const int box_size = reading.grid_size == 9 ? 3 : 4;
  if (std::string clash = DescribeClash(reading.grid, box_size); !clash.empty()) {
    parsed.error = std::move(clash);
    return parsed;
  }
  parsed.typed = reading.typed.empty() ? reading.grid : std::move(reading.typed);
  parsed.grid = std::move(reading.grid);
  parsed.box_size = box_size;
  return parsed;
}

GridLineReader::GridLineReader(std::istream& in) : in_(in) {}

std::optional<GridLine> GridLineReader::Next() {
  std::streambuf* buffer = in_.rdbuf();
  for (;;) {
    std::string text;
    bool any = false;
    bool too_long = false;
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
      any = true;
      if (c == '\n') break;
      if (text.size() < kMaxGridLineBytes) {
        text.push_back(static_cast<char>(c));
      } else {
        too_long = true;
      }
    }
    if (!any) {
      in_.setstate(std::ios::eofbit);
      return std::nullopt;
    }
    ++number_;
    if (too_long) {
      return GridLine{number_, "",
                      "is longer than " + std::to_string(kMaxGridLineBytes / 1024) +
                          " KB; a line holds one grid of 81 or 256 characters"};
    }
    if (number_ == 1 && text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (!IsBlank(text)) return GridLine{number_, std::move(text), ""};
  }
}

}  // namespace korvani

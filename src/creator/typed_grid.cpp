// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/typed_grid.h"

#include <istream>
#include <vector>

#include "creator/grid_check.h"
#include "engine/text_characters.h"

namespace korvani {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
// A grid word ends at white space, or at a comma: a grid file's line is
// its grid, and after a comma the window's record of its givens.
constexpr std::string_view kWordEnd = " \t\r\n\v\f,";
constexpr std::string_view kDigits = "123456789ABCDEFG";

std::string SizeName(int grid_size) {
  return std::to_string(grid_size) + "x" + std::to_string(grid_size);
}

// The cell a character stands for in a grid of `grid_size`: a digit, "0"
// for an empty cell, or nullopt.
std::optional<char> CellOf(const TextCharacter& ch, int grid_size) {
  if (!ch.valid || ch.code >= 0x80) return std::nullopt;
  char cell = static_cast<char>(ch.code);
  if (cell == '0' || cell == '.') return '0';
  // Letters typed in lower case are the 16x16 digits A to G; in a 9x9 grid
  // they are no digit in either case.
  if (grid_size == 16 && cell >= 'a' && cell <= 'g') cell = static_cast<char>(cell - 'a' + 'A');
  if (kDigits.substr(0, static_cast<std::size_t>(grid_size)).find(cell) == std::string_view::npos) {
    return std::nullopt;
  }
  return cell;
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(kWhiteSpace) == std::string_view::npos;
}

}  // namespace

ParsedGrid ParseTypedGrid(std::string_view text) {
  ParsedGrid parsed;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) {
    parsed.error = "is empty";
    return parsed;
  }
  text = text.substr(first);
  text = text.substr(0, text.find_first_of(kWordEnd));
  parsed.typed = std::string(text);

  const std::vector<TextCharacter> characters = DecodeCharacters(text);
  const std::size_t count = characters.size();
  if (count != 81 && count != 256) {
    parsed.error = "has " + std::to_string(count) + (count == 1 ? " character" : " characters") +
                   "; a grid has 81 (9x9) or 256 (16x16)";
    return parsed;
  }
  const int grid_size = count == 81 ? 9 : 16;
  std::string grid;
  grid.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<char> cell = CellOf(characters[i], grid_size);
    if (!cell) {
      parsed.error = "character " + DescribeCharacter(characters[i]) + " at position " +
                     std::to_string(i + 1) + " is not a digit of a " + SizeName(grid_size) +
                     " grid";
      return parsed;
    }
    grid.push_back(*cell);
  }
  const int box_size = grid_size == 9 ? 3 : 4;
  if (std::string clash = DescribeClash(grid, box_size); !clash.empty()) {
    parsed.error = std::move(clash);
    return parsed;
  }
  parsed.grid = std::move(grid);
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

// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/typed_grid.h"

#include <cstdio>
#include <istream>
#include <vector>

#include "creator/grid_check.h"

namespace korvani {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
// A grid word ends at white space, or at a comma: a grid file's line is
// its grid, and after a comma the window's record of its givens.
constexpr std::string_view kWordEnd = " \t\r\n\v\f,";
constexpr std::string_view kDigits = "123456789ABCDEFG";

// One character of UTF-8 text: its bytes, and its code point when the
// bytes are proper UTF-8.
struct Character {
  std::string_view bytes;
  char32_t code = 0;
  bool valid = true;
};

// The length of the UTF-8 sequence starting at `text[0]` and its code
// point; 1 and nullopt for a byte that starts no proper sequence.
std::pair<std::size_t, std::optional<char32_t>> DecodeOne(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, lead};
  // The lead byte tells the length; the code point must need that length
  // (no overlong forms).
  std::size_t length = 0;
  char32_t smallest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    smallest = 0x10000;
  } else {
    return {1, std::nullopt};
  }
  char32_t code = lead & (0x7F >> length);
  if (text.size() < length) return {1, std::nullopt};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {1, std::nullopt};
    code = (code << 6) | (byte(i) & 0x3F);
  }
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return {1, std::nullopt};
  }
  return {length, code};
}

std::vector<Character> Characters(std::string_view text) {
  std::vector<Character> characters;
  while (!text.empty()) {
    const auto [length, code] = DecodeOne(text);
    characters.push_back({text.substr(0, length), code.value_or(0), code.has_value()});
    text.remove_prefix(length);
  }
  return characters;
}

std::string CodeText(char32_t code) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code));
  return buffer;
}

// A character for a message, as it was typed where that can be shown.
std::string Describe(const Character& ch) {
  if (!ch.valid) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%02X",
                  static_cast<unsigned>(static_cast<unsigned char>(ch.bytes[0])));
    return std::string("byte ") + buffer + " (not UTF-8)";
  }
  if (ch.code < 0x20 || ch.code == 0x7F || (ch.code >= 0x80 && ch.code < 0xA0)) {
    return CodeText(ch.code);
  }
  if (ch.code < 0x80) return "'" + std::string(ch.bytes) + "'";
  return "'" + std::string(ch.bytes) + "' (" + CodeText(ch.code) + ")";
}

std::string SizeName(int grid_size) {
  return std::to_string(grid_size) + "x" + std::to_string(grid_size);
}

// The cell a character stands for in a grid of `grid_size`: a digit, "0"
// for an empty cell, or nullopt.
std::optional<char> CellOf(const Character& ch, int grid_size) {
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

  const std::vector<Character> characters = Characters(text);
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
      parsed.error = "character " + Describe(characters[i]) + " at position " +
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

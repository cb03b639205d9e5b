// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/grid_text.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace korvani {
namespace {

constexpr std::string_view kDigits = "123456789ABCDEFG";
constexpr std::string_view kBorderCharacters = "|-+*";

std::string_view DigitsOfSize(int grid_size) {
  return kDigits.substr(0, static_cast<std::size_t>(grid_size));
}

std::string SizeName(int grid_size) {
  return std::to_string(grid_size) + "x" + std::to_string(grid_size);
}

void SetError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

// Control bytes and bytes of multi-byte characters would garble a quoted
// character in a message box, so they are shown by value.
std::string Describe(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  if (byte == ' ') return "a space";
  if (byte > 0x20 && byte < 0x7F) return std::string("'") + ch + "'";
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "byte 0x%02X", byte);
  return buffer;
}

std::string Count(std::size_t count, std::string_view noun) {
  return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::string_view TrimRight(std::string_view text) {
  const auto last = text.find_last_not_of(" \t");
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  return first == std::string_view::npos ? std::string_view{} : TrimRight(text.substr(first));
}

// The raw cell characters of one row, or nullopt when the row has neither
// of the two row shapes.
std::optional<std::string> RowCells(std::string_view line, int grid_size) {
  const auto size = static_cast<std::size_t>(grid_size);
  if (line.size() == size) return std::string(line);
  const std::string_view trimmed = TrimRight(line);
  if (trimmed.size() == size) return std::string(trimmed);
  if (trimmed.size() != 2 * size - 1) return std::nullopt;
  const char separator = trimmed[1];
  if (separator != ' ' && separator != ',') return std::nullopt;
  std::string cells;
  for (std::size_t i = 0; i < trimmed.size(); ++i) {
    if (i % 2 == 1) {
      if (trimmed[i] != separator) return std::nullopt;
    } else {
      cells.push_back(trimmed[i]);
    }
  }
  return cells;
}

std::string RowShapeError(std::size_t row, std::string_view line, int grid_size) {
  const std::string n = std::to_string(grid_size);
  return "row " + std::to_string(row) + " has " + Count(TrimRight(line).size(), "character") +
         "; a row of a " + SizeName(grid_size) + " grid is " + n + " characters, or " + n +
         " separated by single spaces or commas";
}

// Turns raw cells into a GridString: digits stay, "0" and "." are empty,
// and so is one other filler that is neither a letter nor a digit.
std::optional<std::string> CleanCells(std::string cells, int grid_size, std::string* error) {
  const std::string_view digits = DigitsOfSize(grid_size);
  char filler = '\0';
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const char ch = cells[i];
    if (digits.find(ch) != std::string_view::npos) continue;
    const auto byte = static_cast<unsigned char>(ch);
    const bool letter_or_digit =
        (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
    const std::string where = "row " + std::to_string(i / grid_size + 1) + ", column " +
                              std::to_string(i % grid_size + 1);
    if (ch == '0' || ch == '.') {
      cells[i] = '0';
    } else if (letter_or_digit || byte < 0x20 || byte >= 0x7F) {
      SetError(error, "character " + Describe(ch) + " at " + where + " is not a digit of a " +
                          SizeName(grid_size) + " grid");
      return std::nullopt;
    } else if (filler != '\0' && filler != ch) {
      SetError(error, "uses both " + Describe(filler) + " and " + Describe(ch) +
                          " for empty cells (at " + where + ")");
      return std::nullopt;
    } else {
      filler = ch;
      cells[i] = '0';
    }
  }
  return cells;
}

bool IsBorderLine(std::string_view line) {
  return line.find_first_not_of(" \t|-+*") == std::string_view::npos &&
         line.find_first_of(kBorderCharacters) != std::string_view::npos;
}

std::string WithoutBorders(std::string_view line) {
  std::string kept;
  for (const char ch : line) {
    if (ch != ' ' && ch != '\t' && kBorderCharacters.find(ch) == std::string_view::npos) {
      kept.push_back(ch);
    }
  }
  return kept;
}

bool ValidGridSize(int grid_size, std::string* error) {
  if (grid_size == 9 || grid_size == 16) return true;
  SetError(error, "asks for a grid of size " + std::to_string(grid_size) +
                      "; the sizes are 9 (9x9) and 16 (16x16)");
  return false;
}

}  // namespace

// Text copied on one system and pasted on another can end its lines in
// any of the three ways.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto stop = text.find_first_of("\r\n", pos);
    if (stop == std::string_view::npos) {
      lines.push_back(text.substr(pos));
      break;
    }
    lines.push_back(text.substr(pos, stop - pos));
    pos = stop + 1;
    if (text[stop] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
  }
  return lines;
}

std::string_view KvnFirstField(std::string_view content) {
  return content.substr(0, content.find_first_of(",\r\n"));
}

std::optional<std::string> ParseGridText(std::string_view text, int grid_size, std::string* error) {
  if (!ValidGridSize(grid_size, error)) return std::nullopt;
  const auto cell_count = static_cast<std::size_t>(grid_size * grid_size);
  const bool framed = text.find_first_of("|+") != std::string_view::npos;
  std::vector<std::string_view> lines = SplitLines(text);
  std::erase_if(lines, [framed](std::string_view line) {
    return IsBlank(line) || (framed && IsBorderLine(line));
  });
  if (lines.empty()) {
    SetError(error, "holds no grid");
    return std::nullopt;
  }

  std::string cells;
  if (framed) {
    if (lines.size() != static_cast<std::size_t>(grid_size)) {
      SetError(error, "has " + Count(lines.size(), "row") + " inside its frame; a " +
                          SizeName(grid_size) + " grid has " + std::to_string(grid_size));
      return std::nullopt;
    }
    for (std::size_t r = 0; r < lines.size(); ++r) {
      const std::string row = WithoutBorders(lines[r]);
      if (row.size() != static_cast<std::size_t>(grid_size)) {
        SetError(error, "row " + std::to_string(r + 1) + " has " + Count(row.size(), "cell") +
                            " inside its frame; a " + SizeName(grid_size) + " grid has " +
                            std::to_string(grid_size));
        return std::nullopt;
      }
      cells += row;
    }
  } else if (lines.size() == 1) {
    std::string_view line = lines.front();
    if (line.size() != cell_count) line = Trim(line);
    if (line.size() != cell_count) {
      SetError(error, "has " + Count(line.size(), "character") + "; a " + SizeName(grid_size) +
                          " grid on one line has " + std::to_string(cell_count));
      return std::nullopt;
    }
    cells = std::string(line);
  } else if (lines.size() == static_cast<std::size_t>(grid_size)) {
    for (std::size_t r = 0; r < lines.size(); ++r) {
      auto row = RowCells(lines[r], grid_size);
      if (!row) {
        SetError(error, RowShapeError(r + 1, lines[r], grid_size));
        return std::nullopt;
      }
      cells += *row;
    }
  } else {
    SetError(error, "has " + Count(lines.size(), "line") + "; a " + SizeName(grid_size) +
                        " grid is one line of " + std::to_string(cell_count) + " characters or " +
                        std::to_string(grid_size) + " rows");
    return std::nullopt;
  }
  return CleanCells(std::move(cells), grid_size, error);
}

bool GridHasPuzzle(std::string_view grid) {
  const bool any_empty = grid.find('0') != std::string_view::npos;
  const bool any_filled = grid.find_first_not_of('0') != std::string_view::npos;
  return any_empty && any_filled;
}

}  // namespace korvani

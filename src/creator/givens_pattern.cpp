// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/givens_pattern.h"

#include <algorithm>

#include "engine/digits.h"
#include "engine/grid_forms.h"
#include "engine/text_characters.h"

namespace korvani {
namespace {

bool IsGivenMark(std::string_view cell, int grid_size) {
  if (cell.size() != 1) return false;
  char ch = cell[0];
  if (ch == 'x' || ch == 'X') return true;
  if (grid_size == 16 && ch >= 'a' && ch <= 'g') ch = static_cast<char>(ch - 'a' + 'A');
  return ch != '0' &&
         kAllDigits.substr(0, static_cast<std::size_t>(grid_size)).find(ch) != std::string::npos;
}

bool IsEmptyMark(std::string_view cell) {
  return cell == "." || cell == "0" || cell == "-" || cell == "_" || cell == " ";
}

std::string PlaceOf(std::size_t index, int grid_size, bool on_one_line) {
  if (on_one_line) return "position " + std::to_string(index + 1);
  const auto size = static_cast<std::size_t>(grid_size);
  return "row " + std::to_string(index / size + 1) + ", column " + std::to_string(index % size + 1);
}

}  // namespace

GivensPattern ReadGivensPattern(std::string_view text) {
  GivensPattern pattern;
  const GridLayout layout = LayOutGridText(text);
  if (!layout.error.empty()) {
    pattern.error = layout.error;
    return pattern;
  }
  if (layout.candidates) {
    pattern.error = "holds candidates; a pattern marks each cell a given (x) or empty (.)";
    return pattern;
  }
  std::string mask;
  for (std::size_t i = 0; i < layout.cells.size(); ++i) {
    const std::string& cell = layout.cells[i];
    if (IsGivenMark(cell, layout.grid_size)) {
      mask.push_back('x');
    } else if (IsEmptyMark(cell)) {
      mask.push_back('.');
    } else {
      const std::vector<TextCharacter> characters = DecodeCharacters(cell);
      pattern.error = "character " + DescribeCharacter(characters.front()) + " at " +
                      PlaceOf(i, layout.grid_size, layout.on_one_line) +
                      " marks neither a given (x, or a digit) nor an empty cell (. or 0)";
      return pattern;
    }
  }
  if (mask.find('x') == std::string::npos) {
    pattern.error = "marks no given";
    return pattern;
  }
  if (mask.find('.') == std::string::npos) {
    pattern.error = "marks no empty cell";
    return pattern;
  }
  pattern.mask = std::move(mask);
  pattern.box_size = layout.grid_size == 9 ? 3 : 4;
  return pattern;
}

}  // namespace korvani

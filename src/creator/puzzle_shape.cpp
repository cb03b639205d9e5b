// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/puzzle_shape.h"

#include <algorithm>
#include <string>

#include "creator/grid_check.h"

namespace korvani {

int CountGivens(std::string_view grid) {
  return static_cast<int>(
      std::ranges::count_if(grid, [](char ch) { return ch != '0' && ch != '.'; }));
}

bool IsMinimal(std::string_view grid, int box_size) {
  if (CheckUniqueness(grid, box_size) != Uniqueness::kUnique) return false;
  std::string trial(grid);
  for (char& cell : trial) {
    if (cell == '0' || cell == '.') continue;
    const char given = cell;
    cell = '0';
    const bool needed = CheckUniqueness(trial, box_size) == Uniqueness::kSeveralSolutions;
    cell = given;
    if (!needed) return false;
  }
  return true;
}

}  // namespace korvani

// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string_view>

// What a setter asks of a puzzle's givens besides its level: how many
// there are, and whether each of them is needed.

namespace korvani {

// The givens of `grid`: the characters that are neither "0" nor ".".
int CountGivens(std::string_view grid);

// True when `grid` (a GridString for box_size 3 or 4) has exactly one
// solution and every given is needed: taking any one of them away leaves
// two or more solutions. A grid that the complete search cannot settle
// (far beyond any puzzle in practice) counts as not minimal.
bool IsMinimal(std::string_view grid, int box_size);

// A number of givens from `fewest` to `most`, both included.
struct GivensRange {
  int fewest = 0;
  int most = 256;
  bool Holds(int givens) const { return givens >= fewest && givens <= most; }
};

}  // namespace korvani

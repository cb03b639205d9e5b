// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string_view>
#include <vector>

#include "game/grid_shape.h"

namespace korvani {

// The cells of `grid` (a GridString of `shape`) whose digit is wrong, in
// increasing order: a given cell of `givens` showing anything but its
// given, a digit of the player's that another cell of its row, column or
// box shows too, and, when `solution` is a complete GridString, a digit
// of the player's that differs from it. A given shown as given is never
// wrong; empty cells never are. Strings shorter than the grid count as
// "0" where they end.
std::vector<int> WrongCells(const GridShape& shape, std::string_view grid, std::string_view givens,
                            std::string_view solution);

}  // namespace korvani

// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>

#include "creator/random_source.h"

namespace korvani {

// A complete valid grid (a GridString with no "0") for box_size 3 or 4,
// drawn from `random`. Unlike the built-in seed grids, which are all one
// grid relabelled and reordered, these differ in kind from one another:
// the boxes on the diagonal get random orders of the digits (they share no
// row, column or box, so every such start can be completed), the complete
// search fills in the rest, and the designed shuffle mixes the rows and
// columns so that the search's own order leaves no pattern. A start the
// search cannot finish within its limit (rare, 16x16 only) is drawn again.
std::string RandomSolutionGrid(int box_size, RandomSource& random);

}  // namespace korvani

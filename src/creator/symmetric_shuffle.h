// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <string_view>

#include "creator/random_source.h"
#include "creator/symmetry.h"

namespace korvani {

// An equivalent copy of `grid` (a GridString of box_size^4 characters)
// whose givens keep `symmetry` when the grid's givens have it: rows and
// columns are reordered only in ways that carry the kind's pairs of cells
// onto pairs (bands and the lines inside them exchanged together with
// their mirror images), and the grid is transposed only where that keeps
// the kind. A valid grid stays valid and keeps its givens' count. For
// kNone and kRandom (unresolved) the copy is the designed ShufflePuzzle;
// a text of another length comes back unchanged.
std::string ShuffleKeepingSymmetry(std::string_view grid, int box_size, Symmetry symmetry,
                                   RandomSource& random);

}  // namespace korvani

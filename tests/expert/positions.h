// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/expert/candidate_grid.h"
#include "engine/expert/expert_step.h"

namespace korvani::testing {

// The 0-based cell of a label such as "C7".
int CellIndex(std::string_view label);

// A position written cell by cell, row by row: "=5" a decided cell, "127"
// the candidates of an open cell; "/" between rows is ignored. Fails the
// running test and returns an empty grid for anything else.
expert::CandidateGrid ParsePosition(std::string_view text);

// A position set up by hand on an empty grid (every cell open, all nine
// candidates). Each entry of `setup` is one of:
//   "A1:27"        the cell's candidates are exactly 2 and 7;
//   "5@rB:B3 B7"   in row B digit 5 keeps only the places B3 and B7 (units
//                  are rA..rI, c1..c9 and b1..b9, boxes counted row by row);
//   "-5:B1 B3"     digit 5 is removed from B1 and B3.
expert::CandidateGrid HandPosition(const std::vector<std::string_view>& setup);

// "A5:4 B2:7", the removals of a step, sorted by cell then digit.
std::string RemovalText(const expert::ExpertStep& step);
// "C2=9", or "-" when the step decides no cell.
std::string DecisionText(const expert::ExpertStep& step);

}  // namespace korvani::testing

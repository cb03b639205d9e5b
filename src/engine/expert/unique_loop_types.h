// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <vector>

#include "engine/expert/techniques.h"

namespace korvani::expert {

// A step a deadly loop gives, with what the search sorts by.
struct LoopFinding {
  ExpertStep step;
  double difficulty = 0;
  int type = 0;  // 1 to 4
  // Which kind of finding (type 1, 2, 3 naked, 3 hidden, 4) and the loop's
  // cells: a loop met again from another cell adds nothing of a kind it
  // already gave.
  int kind = 0;
  std::vector<int> cells;
};

// The findings of the deadly loop `loop` (cells in walking order, all
// holding `a` and `b`) by the cells of it that hold more: one such cell
// loses a and b (type 1); cells sharing one extra digit make the cells
// that see them all lose it (type 2); two cells whose extra digits form a
// naked or hidden subset in a unit they share clear it (type 3); two cells
// in a unit where a or b has no other place keep it and lose the other
// (type 4). Appends those that remove something and are new.
void AddLoopFindings(const CandidateGrid& grid, const std::vector<int>& loop, int a, int b,
                     std::vector<LoopFinding>& found);

}  // namespace korvani::expert

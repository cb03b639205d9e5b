// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <vector>

#include "engine/expert/techniques.h"

namespace korvani::expert::chains {

// A plain pattern met inside a nested chain, and the candidates (as
// cell * 9 + digit - 1) it needed the chain to have removed from `source`.
struct PatternFinding {
  ExpertStep step;
  std::vector<int> parents;
};

// Every step of plain pattern `rule` on `grid` (0 pointing and claiming,
// 1 hidden pairs, 2 naked pairs, 3 X-Wings), in search order, with the
// candidates of `source` each rests on that `grid` no longer holds. With
// `only_new` (the patterns found nothing on `source`), the patterns that
// rest on nothing removed are not looked for.
std::vector<PatternFinding> FindPatterns(int rule, const CandidateGrid& grid,
                                         const CandidateGrid& source, bool only_new);

}  // namespace korvani::expert::chains

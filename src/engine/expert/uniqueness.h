// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <functional>
#include <vector>

#include "engine/expert/techniques.h"

namespace korvani::expert {

// A deadly pattern: cells that all hold the digits a and b, two of them in
// every row, column and box they touch, so that a and b could swap between
// them. A puzzle with one solution cannot end with only a and b in all of
// them. Four cells make a unique rectangle, six or more a unique loop.
struct DeadlyPattern {
  std::vector<int> cells;  // 0-based
  int a = 0;
  int b = 0;
};

// Offers the step the pattern gives, if any, by the first of the types
// that applies: 1 (one cell with extra digits loses a and b), 2 (the cells
// with extras share one extra digit, which cells seeing them all lose), 4
// (two such cells in a unit where a or b has no other place keep it and
// lose the other) and 3 (their extras form a naked subset in a unit they
// share). True when it offered one.
bool OfferDeadlyPattern(const CandidateGrid& grid, const DeadlyPattern& pattern,
                        HintCollector& hints);

enum class ExtrasSubsetResult {
  kOffered,
  kNone,     // no subset removes anything in this unit
  kTooHard,  // the collector wants no step of the next size: look no further
};

// Type 3 of the uniqueness patterns: the pattern's extra digits `extras`
// act as one cell of `unit` that forms a naked subset with size - 1 of
// `others` (the unit's open cells outside the pattern), sizes 2 to 4
// easiest first; the subset's digits leave the unit's other cells.
// `make_step(value)` builds the step for a subset worth `base_value` +
// size - 1 tenths; the unit and the removals are filled in here.
ExtrasSubsetResult OfferExtrasSubset(const CandidateGrid& grid, int unit, CellSet others,
                                     Digits extras, int base_value,
                                     const std::function<ExpertStep(int value)>& make_step,
                                     HintCollector& hints);

}  // namespace korvani::expert

// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/chain_patterns.h"

#include "engine/expert/chain_graph.h"

namespace korvani::expert::chains {
namespace {

bool Removed(const CandidateGrid& grid, const CandidateGrid& source, int cell, int digit) {
  return source.Has(cell, digit) && !grid.Has(cell, digit);
}

// Pointing and claiming: the digit's places in the confined unit outside
// the line that the chain removed.
std::vector<int> IntersectionParents(const CandidateGrid& grid, const CandidateGrid& source,
                                     const ExpertStep& step) {
  std::vector<int> parents;
  for (int cell : kUnitCells[step.unit]) {
    if (!kUnitSets[step.units[0]].Has(cell) && Removed(grid, source, cell, step.digit)) {
      parents.push_back(KeyOf(cell, step.digit));
    }
  }
  return parents;
}

// A hidden subset: its digits in the unit's other cells, once there.
std::vector<int> HiddenParents(const CandidateGrid& source, const ExpertStep& step) {
  std::vector<int> parents;
  CellSet places;
  for (int cell : step.cells) places.Add(cell - 1);
  for (int cell : kUnitCells[step.unit]) {
    if (places.Has(cell)) continue;
    for (Digits d = step.digits; d != 0; d &= d - 1) {
      if (source.Has(cell, FirstDigit(d))) parents.push_back(KeyOf(cell, FirstDigit(d)));
    }
  }
  return parents;
}

// A naked subset: its cells' other candidates, once there.
std::vector<int> NakedParents(const CandidateGrid& source, const ExpertStep& step) {
  std::vector<int> parents;
  for (int one_based : step.cells) {
    const int cell = one_based - 1;
    for (int digit = 1; digit <= 9; ++digit) {
      if ((step.digits & DigitBit(digit)) == 0 && source.Has(cell, digit)) {
        parents.push_back(KeyOf(cell, digit));
      }
    }
  }
  return parents;
}

// A fish: the digit's places in its base lines outside the cover lines
// that the chain removed.
std::vector<int> FishParents(const CandidateGrid& grid, const CandidateGrid& source,
                             const ExpertStep& step) {
  std::vector<int> parents;
  const std::size_t size = step.units.size() / 2;
  CellSet covers;
  for (std::size_t i = size; i < step.units.size(); ++i) covers |= kUnitSets[step.units[i]];
  for (std::size_t i = 0; i < size; ++i) {
    for (int cell : kUnitCells[step.units[i]]) {
      if (!covers.Has(cell) && Removed(grid, source, cell, step.digit)) {
        parents.push_back(KeyOf(cell, step.digit));
      }
    }
  }
  return parents;
}

}  // namespace

std::vector<PatternFinding> FindPatterns(int rule, const CandidateGrid& grid,
                                         const CandidateGrid& source, bool only_new) {
  std::vector<PatternFinding> found;
  const CandidateGrid* before = only_new ? &source : nullptr;
  auto keep = [&](ExpertStep& step, std::vector<int> parents) {
    found.push_back({std::move(step), std::move(parents)});
    return false;
  };
  switch (rule) {
    case 0:
      ForEachIntersection(
          grid, false,
          [&](ExpertStep& step) { return keep(step, IntersectionParents(grid, source, step)); },
          before);
      break;
    case 1:
      ForEachHiddenSubset(
          grid, 2, false, [&](ExpertStep& step) { return keep(step, HiddenParents(source, step)); },
          before);
      break;
    case 2:
      ForEachNakedSubset(
          grid, 2, [&](ExpertStep& step) { return keep(step, NakedParents(source, step)); },
          before);
      break;
    default:
      ForEachFish(
          grid, 2, [&](ExpertStep& step) { return keep(step, FishParents(grid, source, step)); },
          before);
      break;
  }
  return found;
}

}  // namespace korvani::expert::chains

// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

#include "engine/expert/candidate_grid.h"
#include "engine/expert/expert_step.h"

// The rules of the expert solve. Each looks at the grid and returns the step
// it would give first, or nothing; none changes the grid. A rule that finds
// several steps picks one the way the rating scale's own solver does: the
// first in its search order, or, for the rules that sort what they find,
// the easiest. Every step decides a cell or removes at least one candidate.
namespace korvani::expert {

// What the rules may assume about the grid they search.
struct RuleContext {
  // The puzzle is known to have exactly one solution; the uniqueness
  // patterns rely on it and stay silent otherwise.
  bool unique_solution = false;
  // Set when the caller no longer wants the answer; long searches look at
  // it now and then and give up.
  std::stop_token stop;
};

using StepFound = std::optional<ExpertStep>;
// Called with each step of a rule in search order; returns true to stop.
using StepVisitor = std::function<bool(ExpertStep&)>;

// Full houses (boxes, columns, rows), then hidden singles in boxes, then in
// columns and rows.
StepFound FindHiddenSingle(const CandidateGrid& grid);
StepFound FindNakedSingle(const CandidateGrid& grid);

// Pointing (a box's digit confined to one line) and claiming (a line's
// digit confined to one box), pointing first. The direct form takes only
// a pattern whose removals leave a hidden single in another box (pointing)
// or line (claiming), and places it.
StepFound FindIntersection(const CandidateGrid& grid, bool direct);
// With `before`, the ForEach functions skip patterns that stood on `before`
// already (a grid with the same candidates and more): a pattern counts only
// when some cell or place it rests on has lost a candidate since.
void ForEachIntersection(const CandidateGrid& grid, bool direct, const StepVisitor& visit,
                         const CandidateGrid* before = nullptr);

// Naked and hidden subsets of `size` cells within one unit; the direct
// hidden subsets (sizes 2 and 3) only where the removals leave a hidden
// single in the same unit, which they place.
StepFound FindNakedSubset(const CandidateGrid& grid, int size);
StepFound FindHiddenSubset(const CandidateGrid& grid, int size, bool direct);
void ForEachNakedSubset(const CandidateGrid& grid, int size, const StepVisitor& visit,
                        const CandidateGrid* before = nullptr);
void ForEachHiddenSubset(const CandidateGrid& grid, int size, bool direct, const StepVisitor& visit,
                         const CandidateGrid* before = nullptr);

// X-Wing (2), Swordfish (3) and Jellyfish (4): columns as the base first.
StepFound FindFish(const CandidateGrid& grid, int size);
void ForEachFish(const CandidateGrid& grid, int size, const StepVisitor& visit,
                 const CandidateGrid* before = nullptr);

// Chains of `count` (2 or 3) strong links of one digit, some of them
// grouped: skyscrapers, kites, turbot fish and their longer kin.
StepFound FindStrongLinks(const CandidateGrid& grid, int count);

StepFound FindXYWing(const CandidateGrid& grid, bool xyz);

// An almost locked set of `size` (3 or 4) cells that see each other, with
// one digit more than cells, and a bivalue cell linked to it: the WXYZ-
// (3) and VWXYZ-Wings (4).
StepFound FindAlsWing(const CandidateGrid& grid, int size);

// Uniqueness: only when the context says the solution is unique.
StepFound FindUniqueLoop(const CandidateGrid& grid, const RuleContext& context);
StepFound FindBivalueGrave(const CandidateGrid& grid, const RuleContext& context);

// Aligned pair (2) or triple (3) exclusion.
StepFound FindAlignedExclusion(const CandidateGrid& grid, int size);

// --- Shared by the rules -------------------------------------------------

// The 1-based candidate of a 0-based cell.
inline Candidate CandidateOf(int cell, int digit) { return {cell + 1, digit}; }
// A step's pattern cells, 1-based.
std::vector<int> OneBased(CellSet cells);

// The first step `for_each` visits, or none.
template <typename ForEach>
StepFound FirstStep(ForEach&& for_each) {
  StepFound found;
  for_each([&](ExpertStep& step) {
    found = std::move(step);
    return true;
  });
  return found;
}

// The units in the order the rules scan them: boxes, columns, rows.
inline constexpr int kScanOrder[kUnitCount] = {18, 19, 20, 21, 22, 23, 24, 25, 26,
                                               9,  10, 11, 12, 13, 14, 15, 16, 17,
                                               0,  1,  2,  3,  4,  5,  6,  7,  8};

// Calls `visit(mask)` for every set of `size` elements out of `count` (bit
// i for element i), in increasing order of the mask, until it returns true;
// true when it did.
template <typename Visit>
bool ForEachCombination(int count, int size, Visit&& visit) {
  if (size <= 0 || size > count) return false;
  unsigned mask = (1u << size) - 1;
  while (mask < (1u << count)) {
    if (visit(mask)) return true;
    const unsigned lowest = mask & (~mask + 1);
    const unsigned ripple = mask + lowest;
    mask = (((ripple ^ mask) >> 2) / lowest) | ripple;
  }
  return false;
}

// The open cells of `unit`.
inline CellSet OpenIn(const CandidateGrid& grid, int unit) {
  return grid.OpenCells() & kUnitSets[unit];
}

// The places of `digit` in `unit`, as positions 0..8 within the unit.
unsigned PlacesInUnit(const CandidateGrid& grid, int unit, int digit);

// True when `digit` has lost a place in `unit` between `before` and `grid`.
inline bool LostPlace(const CandidateGrid& grid, const CandidateGrid& before, int unit, int digit) {
  return (before.CellsWith(digit) & kUnitSets[unit]) != (grid.CellsWith(digit) & kUnitSets[unit]);
}

}  // namespace korvani::expert

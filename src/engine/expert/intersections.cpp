// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

// The first unit of each kind.
constexpr int kRows = 0;
constexpr int kColumns = 9;
constexpr int kBoxes = 18;

ExpertStep IntersectionStep(const CandidateGrid& grid, int confined, int line, int digit,
                            bool direct) {
  const bool pointing = KindOfUnit(confined) == UnitKind::kBox;
  ExpertStep step;
  step.technique = direct ? (pointing ? Technique::kDirectPointing : Technique::kDirectClaiming)
                          : (pointing ? Technique::kPointing : Technique::kClaiming);
  step.value = BaseValue(step.technique);
  step.unit = confined;
  step.unit_kind = KindOfUnit(confined);
  step.units = {line};
  step.digit = digit;
  step.digits = DigitBit(digit);
  const CellSet places = grid.CellsWith(digit) & kUnitSets[confined];
  step.cells = OneBased(places);
  for (int cell : kUnitCells[line]) {
    if (!kUnitSets[confined].Has(cell) && grid.Has(cell, digit)) {
      step.removed.push_back(CandidateOf(cell, digit));
    }
  }
  return step;
}

// The direct form: another unit of the confined unit's kind that crosses
// `line` and is left with one place for the digit once the removals are
// made. That place, or -1.
int FollowingSingle(const CandidateGrid& grid, int first_kind, int confined, int line, int digit) {
  for (int i = 0; i < 9; ++i) {
    const int other = first_kind + i;
    if (other == confined || !kUnitSets[other].Intersects(kUnitSets[line])) continue;
    const CellSet places = grid.CellsWith(digit) & kUnitSets[other];
    if (!places.HasSeveral()) continue;
    const CellSet left = places.AndNot(kUnitSets[line]);
    if (left.Any() && !left.HasSeveral()) return left.First();
  }
  return -1;
}

// Digits confined within a unit of `first_kind` to its crossing with a
// unit of `second_kind`.
bool ForEachConfined(const CandidateGrid& grid, int first_kind, int second_kind, bool direct,
                     const StepVisitor& visit, const CandidateGrid* before) {
  for (int digit = 1; digit <= 9; ++digit) {
    for (int i = 0; i < 9; ++i) {
      const int confined = first_kind + i;
      if (before != nullptr && !LostPlace(grid, *before, confined, digit)) continue;
      const CellSet places = grid.CellsWith(digit) & kUnitSets[confined];
      if (!places.HasSeveral()) continue;
      for (int j = 0; j < 9; ++j) {
        const int line = second_kind + j;
        if (!kUnitSets[confined].Intersects(kUnitSets[line])) continue;
        if (!kUnitSets[line].Contains(places)) continue;
        int single = -1;
        if (direct) {
          single = FollowingSingle(grid, first_kind, confined, line, digit);
          if (single < 0) continue;
        }
        ExpertStep step = IntersectionStep(grid, confined, line, digit, direct);
        if (step.removed.empty()) continue;
        if (direct) {
          // The direct form only places the single: the pattern's removals
          // are left for the techniques that need them.
          step.cell = single + 1;
          step.removed.clear();
        }
        if (visit(step)) return true;
      }
    }
  }
  return false;
}

}  // namespace

void ForEachIntersection(const CandidateGrid& grid, bool direct, const StepVisitor& visit,
                         const CandidateGrid* before) {
  constexpr int kOrder[4][2] = {
      {kBoxes, kColumns}, {kBoxes, kRows}, {kColumns, kBoxes}, {kRows, kBoxes}};
  for (const auto& [first, second] : kOrder) {
    if (ForEachConfined(grid, first, second, direct, visit, before)) return;
  }
}

StepFound FindIntersection(const CandidateGrid& grid, bool direct) {
  return FirstStep([&](const StepVisitor& visit) { ForEachIntersection(grid, direct, visit); });
}

}  // namespace korvani::expert

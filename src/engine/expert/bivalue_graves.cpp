// Korvani Sudoku. Licensed under the MIT licence.
// Bivalue universal graves: a grid whose open cells all hold two digits,
// each digit twice in every unit where it is open, has two solutions. The
// cells with more digits (the "BUG cells") must keep one of their extras.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

struct Grave {
  std::vector<int> cells;                  // the BUG cells, as found
  std::array<Digits, kCellCount> extra{};  // each BUG cell's extra digits
  Digits all_extra = 0;                    // the digits found by a single BUG cell
  CellSet common;                          // the cells that see every BUG cell
  bool common_known = false;
};

ExpertStep GraveStep(const Grave& grave, int type, double difficulty) {
  ExpertStep step;
  step.technique = Technique::kBug;
  step.value = static_cast<int>(std::lround(difficulty * 10));
  step.variant = "type " + std::to_string(type);
  step.digits = grave.all_extra;
  for (int cell : grave.cells) step.cells.push_back(cell + 1);
  return step;
}

// Adds a BUG cell; false when the cells can no longer share a peer while
// holding more than one extra digit (no type applies then).
bool AddCell(Grave& grave, int cell, CellSet bug_cells) {
  grave.common = grave.common_known ? grave.common & kPeers[cell] : kPeers[cell];
  grave.common_known = true;
  grave.common = grave.common.AndNot(bug_cells);
  return !(grave.cells.size() > 1 && DigitCount(grave.all_extra) > 1 && grave.common.Empty());
}

// Finds the BUG cells: in every unit where a digit is open but not twice,
// the one place of it in a cell of three digits or more. False when the
// grid is no grave plus extras.
bool FindGrave(const CandidateGrid& grid, Grave& grave, CandidateGrid& rest) {
  CellSet bug_cells;
  CellSet one_digit_cells;
  int only_digit = 0;
  bool first = true;
  bool one_digit = true;
  for (int unit : kScanOrder) {
    for (int digit = 1; digit <= 9; ++digit) {
      const CellSet places = grid.CellsWith(digit) & kUnitSets[unit];
      const int count = places.Count();
      if (count == 0 || count == 2) continue;
      CellSet wide;
      for (int cell : kUnitCells[unit]) {
        if (places.Has(cell) && DigitCount(grid.Candidates(cell)) >= 3) wide.Add(cell);
      }
      if (first) {
        one_digit_cells = wide;
        only_digit = digit;
        first = false;
      } else if (one_digit) {
        if (only_digit == digit) {
          one_digit_cells |= wide;
        } else {
          one_digit = false;
        }
      }
      if (wide.Count() == 1) {
        const int cell = wide.First();
        if (!bug_cells.Has(cell)) grave.cells.push_back(cell);
        bug_cells.Add(cell);
        grave.extra[cell] |= DigitBit(digit);
        grave.all_extra |= DigitBit(digit);
        rest.Eliminate(cell, digit);
        if (!AddCell(grave, cell, bug_cells)) return false;
      }
      if (wide.Empty()) return false;
    }
  }
  // One digit crowds every unit: each of its wide places is a BUG cell.
  if (one_digit && !first && one_digit_cells.Count() > static_cast<int>(grave.cells.size())) {
    for (int cell : one_digit_cells.AndNot(bug_cells)) {
      grave.cells.push_back(cell);
      bug_cells.Add(cell);
      grave.extra[cell] = DigitBit(only_digit);
      rest.Eliminate(cell, only_digit);
      if (!AddCell(grave, cell, bug_cells)) return false;
    }
  }
  for (int cell : rest.OpenCells()) {
    if (DigitCount(rest.Candidates(cell)) != 2) return false;
  }
  for (int unit = 0; unit < kUnitCount; ++unit) {
    for (int digit = 1; digit <= 9; ++digit) {
      const int count = (rest.CellsWith(digit) & kUnitSets[unit]).Count();
      if (count != 0 && count != 2) return false;
    }
  }
  return true;
}

StepFound Type2(const CandidateGrid& grid, const Grave& grave) {
  const int digit = FirstDigit(grave.all_extra);
  if (!grave.common_known) return std::nullopt;
  ExpertStep step = GraveStep(grave, 2, 5.7);
  step.digit = digit;
  for (int cell : grave.common& grid.CellsWith(digit))
    step.removed.push_back(CandidateOf(cell, digit));
  if (step.removed.empty()) return std::nullopt;
  return step;
}

// Two BUG cells in one unit with one more digit in common: both keep it or
// their extras, so they lose the rest.
StepFound Type4(const CandidateGrid& grid, const Grave& grave) {
  const int c1 = grave.cells[0];
  const int c2 = grave.cells[1];
  const Digits common =
      static_cast<Digits>(grid.Candidates(c1) & grid.Candidates(c2) & ~grave.all_extra);
  if (DigitCount(common) != 1) return std::nullopt;
  for (int unit : {BoxUnit(BoxOf(c1)), RowUnit(RowOf(c1)), ColumnUnit(ColumnOf(c1))}) {
    if (!kUnitSets[unit].Has(c2)) continue;
    ExpertStep step = GraveStep(grave, 4, 5.7);
    step.unit = unit;
    step.unit_kind = KindOfUnit(unit);
    step.digit = FirstDigit(common);
    for (int cell : {c1, c2}) {
      for (Digits d = grid.Candidates(cell) & ~grave.extra[cell] & ~common; d != 0; d &= d - 1) {
        step.removed.push_back(CandidateOf(cell, FirstDigit(d)));
      }
    }
    if (step.removed.empty()) return std::nullopt;
    return step;
  }
  return std::nullopt;
}

// The BUG cells' extras act as one cell forming a naked subset with cells
// that see them all in a unit they share.
StepFound Type3(const CandidateGrid& grid, const Grave& grave) {
  for (int degree = 2; degree <= 6; ++degree) {
    for (int type = 0; type < 3; ++type) {
      int unit = -1;
      for (int cell : grave.cells) {
        const int own = type == 0   ? BoxUnit(BoxOf(cell))
                        : type == 1 ? RowUnit(RowOf(cell))
                                    : ColumnUnit(ColumnOf(cell));
        if (unit >= 0 && unit != own) {
          unit = -1;
          break;
        }
        unit = own;
      }
      if (unit < 0) continue;
      std::vector<int> unit_cells;
      for (int cell : grave.common& kUnitSets[unit]) unit_cells.push_back(cell);
      const int count = static_cast<int>(unit_cells.size());
      if (count < degree) continue;
      StepFound found;
      ForEachCombination(count, degree - 1, [&](unsigned mask) {
        Digits others = 0;
        bool each_two = DigitCount(grave.all_extra) >= 2;
        CellSet members;
        for (int i = 0; i < count; ++i) {
          if (((mask >> i) & 1) == 0) continue;
          const Digits digits = grid.Candidates(unit_cells[i]);
          others |= digits;
          each_two &= DigitCount(digits) >= 2;
          members.Add(unit_cells[i]);
        }
        if (DigitCount(others) != degree || !each_two) return false;
        const Digits subset = others | grave.all_extra;
        if (DigitCount(subset) != degree) return false;
        ExpertStep step = GraveStep(grave, 3, 5.7 + (degree - 1) * 0.1);
        step.unit = unit;
        step.unit_kind = KindOfUnit(unit);
        for (int cell : unit_cells) {
          if (members.Has(cell)) continue;
          for (Digits d = grid.Candidates(cell) & subset; d != 0; d &= d - 1) {
            step.removed.push_back(CandidateOf(cell, FirstDigit(d)));
          }
        }
        if (step.removed.empty()) return false;
        found = std::move(step);
        return true;
      });
      if (found) return found;
    }
  }
  return std::nullopt;
}

}  // namespace

StepFound FindBivalueGrave(const CandidateGrid& grid, const RuleContext& context) {
  if (!context.unique_solution) return std::nullopt;
  Grave grave;
  CandidateGrid rest = grid;
  if (!FindGrave(grid, grave, rest)) return std::nullopt;
  if (grave.cells.size() == 1) {
    const int cell = grave.cells[0];
    ExpertStep step = GraveStep(grave, 1, 5.6);
    for (Digits d = grid.Candidates(cell) & ~grave.all_extra; d != 0; d &= d - 1) {
      step.removed.push_back(CandidateOf(cell, FirstDigit(d)));
    }
    if (step.removed.empty()) return std::nullopt;
    return step;
  }
  if (DigitCount(grave.all_extra) == 1) {
    if (StepFound step = Type2(grid, grave)) return step;
    if (grave.cells.size() == 2) return Type4(grid, grave);
    return std::nullopt;
  }
  if (!grave.common_known || grave.common.Empty()) return std::nullopt;
  if (grave.cells.size() == 2) {
    if (StepFound step = Type4(grid, grave)) return step;
  }
  return Type3(grid, grave);
}

}  // namespace korvani::expert

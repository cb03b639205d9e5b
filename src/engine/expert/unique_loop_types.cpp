// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/unique_loop_types.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace korvani::expert {
namespace {

enum Kind { kType1 = 1, kType2 = 2, kType3Naked = 3, kType4 = 4, kType3Hidden = 5 };

class LoopFindings {
 public:
  LoopFindings(const CandidateGrid& grid, const std::vector<int>& loop, int a, int b,
               std::vector<LoopFinding>& found)
      : grid_(grid), loop_(loop), a_(a), b_(b), found_(found) {
    cells_ = loop;
    std::sort(cells_.begin(), cells_.end());
    const int size = static_cast<int>(loop.size());
    base_ = 4.5;
    if (size >= 10) base_ += 0.3;
    if (size >= 8) {
      base_ += 0.2;
    } else if (size >= 6) {
      base_ += 0.1;
    }
  }

  void Add();

 private:
  bool Known(int kind) const {
    return std::any_of(found_.begin(), found_.end(),
                       [&](const LoopFinding& f) { return f.kind == kind && f.cells == cells_; });
  }
  // Records a finding unless it removes nothing or the loop gave one of
  // its kind already.
  void Offer(int kind, int type, double difficulty, ExpertStep step);
  void Type2(const std::vector<int>& extra_cells);
  void Type3(int r1, int r2);
  void Type3Naked(int unit, int degree, Digits extra, int r1, int r2);
  void Type3Hidden(int unit, int degree, Digits extra, int r1, int r2);
  void Type4(int r1, int r2);

  const CandidateGrid& grid_;
  const std::vector<int>& loop_;
  int a_;
  int b_;
  std::vector<LoopFinding>& found_;
  std::vector<int> cells_;
  double base_ = 0;
};

void LoopFindings::Offer(int kind, int type, double difficulty, ExpertStep step) {
  if (step.removed.empty() || Known(kind)) return;
  step.technique = loop_.size() == 4 ? Technique::kUniqueRectangle : Technique::kUniqueLoop;
  step.value = static_cast<int>(std::lround(difficulty * 10));
  step.variant = "type " + std::to_string(type);
  step.digits = DigitBit(a_) | DigitBit(b_);
  for (int cell : loop_) step.cells.push_back(cell + 1);
  LoopFinding finding;
  finding.step = std::move(step);
  finding.difficulty = difficulty;
  finding.type = type;
  finding.kind = kind;
  finding.cells = cells_;
  found_.push_back(std::move(finding));
}

void LoopFindings::Add() {
  const Digits pair = DigitBit(a_) | DigitBit(b_);
  std::vector<int> extra_cells;
  for (int cell : loop_) {
    if (DigitCount(grid_.Candidates(cell)) > 2) extra_cells.push_back(cell);
  }
  if (extra_cells.size() == 1) {
    ExpertStep step;
    step.removed = {CandidateOf(extra_cells[0], a_), CandidateOf(extra_cells[0], b_)};
    Offer(kType1, 1, base_, std::move(step));
  } else if (extra_cells.size() > 2) {
    Type2(extra_cells);
  } else if (extra_cells.size() == 2) {
    const int r1 = extra_cells[0];
    const int r2 = extra_cells[1];
    const Digits extra = static_cast<Digits>((grid_.Candidates(r1) | grid_.Candidates(r2)) & ~pair);
    if (DigitCount(extra) == 1) {
      Type2(extra_cells);
    } else if (DigitCount(extra) >= 2) {
      Type3(r1, r2);
    }
    Type4(r1, r2);
  }
}

void LoopFindings::Type2(const std::vector<int>& extra_cells) {
  const Digits pair = DigitBit(a_) | DigitBit(b_);
  const int digit = FirstDigit(static_cast<Digits>(grid_.Candidates(extra_cells[0]) & ~pair));
  CellSet common = CellSet::All();
  for (int cell : extra_cells) common &= kPeers[cell];
  ExpertStep step;
  step.digit = digit;
  for (int cell : common& grid_.CellsWith(digit)) step.removed.push_back(CandidateOf(cell, digit));
  Offer(kType2, 2, base_, std::move(step));
}

void LoopFindings::Type3(int r1, int r2) {
  const Digits pair = DigitBit(a_) | DigitBit(b_);
  const Digits extra = static_cast<Digits>((grid_.Candidates(r1) | grid_.Candidates(r2)) & ~pair);
  for (int degree = 2; degree <= 7; ++degree) {
    for (int type = 0; type < 3; ++type) {
      const int unit = type == 0   ? BoxUnit(BoxOf(r1))
                       : type == 1 ? RowUnit(RowOf(r1))
                                   : ColumnUnit(ColumnOf(r1));
      if (!kUnitSets[unit].Has(r2)) continue;
      const int open = OpenIn(grid_, unit).Count();
      if (degree * 2 <= open && degree >= DigitCount(extra))
        Type3Naked(unit, degree, extra, r1, r2);
      if (degree * 2 < open) Type3Hidden(unit, degree, extra, r1, r2);
    }
  }
}

int PositionIn(int unit, int cell) {
  for (int i = 0; i < 9; ++i) {
    if (kUnitCells[unit][i] == cell) return i;
  }
  return -1;
}

// The extra digits of the two cells act as one cell that forms a naked
// subset with degree - 1 other cells of the unit.
void LoopFindings::Type3Naked(int unit, int degree, Digits extra, int r1, int r2) {
  const int first = PositionIn(unit, r1);
  const int second = PositionIn(unit, r2);
  ForEachCombination(9, degree, [&](unsigned mask) {
    if (((mask >> first) & 1) == 0 || ((mask >> second) & 1) != 0) return false;
    Digits subset = extra & grid_.Candidates(r1) & grid_.Candidates(r2);
    Digits all = 0;
    CellSet others;
    bool each_two = DigitCount(extra) >= 2;
    for (int i = 0; i < 9; ++i) {
      if (((mask >> i) & 1) == 0) continue;
      const int cell = kUnitCells[unit][i];
      const Digits digits = i == first ? extra : grid_.Candidates(cell);
      each_two &= DigitCount(digits) >= 2;
      all |= digits;
      if (i != first) {
        subset |= digits;
        others.Add(cell);
      }
    }
    if (DigitCount(subset) != degree || !each_two || DigitCount(all) != degree) return false;
    ExpertStep step;
    step.unit = unit;
    step.unit_kind = KindOfUnit(unit);
    for (int cell : kUnitCells[unit]) {
      if (others.Has(cell) || cell == r1 || cell == r2) continue;
      for (Digits rest = grid_.Candidates(cell) & all; rest != 0; rest &= rest - 1) {
        step.removed.push_back(CandidateOf(cell, FirstDigit(rest)));
      }
    }
    Offer(kType3Naked, 3, base_ + (degree - 1) * 0.1, std::move(step));
    return false;
  });
}

// a, b and degree - 2 digits the two cells lack have, leaving out the
// second cell, `degree` places in the unit between them.
void LoopFindings::Type3Hidden(int unit, int degree, Digits extra, int r1, int r2) {
  const int first = PositionIn(unit, r1);
  const int second = PositionIn(unit, r2);
  std::vector<int> others;
  for (int digit = 1; digit <= 9; ++digit) {
    if (digit != a_ && digit != b_ && (extra & DigitBit(digit)) == 0) others.push_back(digit);
  }
  const int count = static_cast<int>(others.size());
  if (degree - 2 > count) return;
  auto visit = [&](unsigned mask) {
    Digits hidden = DigitBit(a_) | DigitBit(b_);
    for (int i = 0; i < count; ++i) {
      if (((mask >> i) & 1) != 0) hidden |= DigitBit(others[i]);
    }
    unsigned places = 0;
    for (Digits rest = hidden; rest != 0; rest &= rest - 1) {
      const unsigned own = PlacesInUnit(grid_, unit, FirstDigit(rest)) & ~(1u << second);
      if (own == 0) return false;
      places |= own;
    }
    if (BitCount(places) != degree) return false;
    places &= ~(1u << first);
    ExpertStep step;
    step.unit = unit;
    step.unit_kind = KindOfUnit(unit);
    for (int i = 0; i < 9; ++i) {
      if (((places >> i) & 1) == 0) continue;
      const int cell = kUnitCells[unit][i];
      for (Digits rest = grid_.Candidates(cell) & ~hidden; rest != 0; rest &= rest - 1) {
        step.removed.push_back(CandidateOf(cell, FirstDigit(rest)));
      }
    }
    Offer(kType3Hidden, 3, base_ + (BitCount(places) - 1) * 0.1, std::move(step));
    return false;
  };
  if (degree == 2) {
    if (count > 0) visit(0);
  } else {
    ForEachCombination(count, degree - 2, visit);
  }
}

// In a unit of both cells, a or b has no place but the two: the cells
// keep it and lose the other.
void LoopFindings::Type4(int r1, int r2) {
  int lock_a = -1;
  int lock_b = -1;
  for (int type = 0; type < 3; ++type) {
    const int unit = type == 0   ? BoxUnit(BoxOf(r1))
                     : type == 1 ? RowUnit(RowOf(r1))
                                 : ColumnUnit(ColumnOf(r1));
    if (!kUnitSets[unit].Has(r2)) continue;
    const CellSet rest = kUnitSets[unit].AndNot(CellSet::Of(r1) | CellSet::Of(r2));
    if (!rest.Intersects(grid_.CellsWith(a_))) lock_a = unit;
    if (!rest.Intersects(grid_.CellsWith(b_))) lock_b = unit;
  }
  const int unit = lock_a >= 0 ? lock_a : lock_b;
  if (unit < 0) return;
  const int lose = lock_a >= 0 ? b_ : a_;
  ExpertStep step;
  step.unit = unit;
  step.unit_kind = KindOfUnit(unit);
  step.digit = lock_a >= 0 ? a_ : b_;
  step.removed = {CandidateOf(r1, lose), CandidateOf(r2, lose)};
  Offer(kType4, 4, base_, std::move(step));
}

}  // namespace

void AddLoopFindings(const CandidateGrid& grid, const std::vector<int>& loop, int a, int b,
                     std::vector<LoopFinding>& found) {
  LoopFindings(grid, loop, a, b, found).Add();
}

}  // namespace korvani::expert

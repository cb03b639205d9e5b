// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

constexpr Technique kNaked[] = {Technique::kNakedPair, Technique::kNakedTriple,
                                Technique::kNakedQuad};
constexpr Technique kHidden[] = {Technique::kHiddenPair, Technique::kHiddenTriple,
                                 Technique::kHiddenQuad};

void DescribeSubset(ExpertStep& step, Technique technique, int unit, Digits digits, CellSet cells) {
  step.technique = technique;
  step.value = BaseValue(technique);
  step.unit = unit;
  step.unit_kind = KindOfUnit(unit);
  step.digits = digits;
  step.cells = OneBased(cells);
}

// A naked subset of the unit's cells at positions `mask`: each with two
// candidates or more, `size` digits between them.
StepFound NakedSubsetAt(const CandidateGrid& grid, int unit, int size, unsigned mask) {
  Digits digits = 0;
  CellSet members;
  for (int i = 0; i < 9; ++i) {
    if (((mask >> i) & 1) == 0) continue;
    const int cell = kUnitCells[unit][static_cast<std::size_t>(i)];
    const Digits candidates = grid.Candidates(cell);
    if (DigitCount(candidates) < 2) return std::nullopt;
    digits |= candidates;
    members.Add(cell);
  }
  if (DigitCount(digits) != size) return std::nullopt;
  ExpertStep step;
  for (int cell : kUnitCells[unit]) {
    if (members.Has(cell)) continue;
    for (Digits rest = grid.Candidates(cell) & digits; rest != 0; rest &= rest - 1) {
      step.removed.push_back(CandidateOf(cell, FirstDigit(rest)));
    }
  }
  if (step.removed.empty()) return std::nullopt;
  DescribeSubset(step, kNaked[size - 2], unit, digits, members);
  return step;
}

// The hidden single the subset's removals leave in its own unit: the first
// other digit whose places, two or more, shrink to one. -1 when none.
int SingleLeft(const CandidateGrid& grid, int unit, Digits subset, CellSet places, int& digit) {
  for (digit = 1; digit <= 9; ++digit) {
    if ((subset & DigitBit(digit)) != 0) continue;
    const CellSet own = grid.CellsWith(digit) & kUnitSets[unit];
    if (!own.HasSeveral()) continue;
    const CellSet left = own.AndNot(places);
    if (left.Any() && !left.HasSeveral()) return left.First();
  }
  return -1;
}

// A hidden subset of the digits in `mask` (bit d-1 for digit d): each with
// two places or more in the unit, `size` places between them.
StepFound HiddenSubsetOf(const CandidateGrid& grid, int unit, int size, unsigned mask,
                         bool direct) {
  const Digits subset = static_cast<Digits>(mask);
  CellSet places;
  for (Digits rest = subset; rest != 0; rest &= rest - 1) {
    const CellSet own = grid.CellsWith(FirstDigit(rest)) & kUnitSets[unit];
    if (!own.HasSeveral()) return std::nullopt;
    places |= own;
  }
  if (places.Count() != size) return std::nullopt;
  ExpertStep step;
  for (int cell : kUnitCells[unit]) {
    if (!places.Has(cell)) continue;
    for (Digits rest = grid.Candidates(cell) & ~subset; rest != 0; rest &= rest - 1) {
      step.removed.push_back(CandidateOf(cell, FirstDigit(rest)));
    }
  }
  Technique technique = kHidden[size - 2];
  if (direct) {
    int digit = 0;
    const int single = SingleLeft(grid, unit, subset, places, digit);
    if (single < 0) return std::nullopt;
    step.cell = single + 1;
    step.digit = digit;
    technique = size == 2 ? Technique::kDirectHiddenPair : Technique::kDirectHiddenTriple;
  }
  if (step.removed.empty()) return std::nullopt;
  // The direct form only places the single.
  if (direct) step.removed.clear();
  DescribeSubset(step, technique, unit, subset, places);
  return step;
}

}  // namespace

void ForEachNakedSubset(const CandidateGrid& grid, int size, const StepVisitor& visit,
                        const CandidateGrid* before) {
  for (int unit : kScanOrder) {
    if (OpenIn(grid, unit).Count() < size * 2) continue;
    // A cell with fewer than two candidates or more than `size` is in no
    // naked subset of this size.
    unsigned unusable = 0;
    unsigned changed = 0;
    for (int i = 0; i < 9; ++i) {
      const int cell = kUnitCells[unit][i];
      const int count = DigitCount(grid.Candidates(cell));
      if (count < 2 || count > size) unusable |= 1u << i;
      if (before == nullptr || before->Candidates(cell) != grid.Candidates(cell))
        changed |= 1u << i;
    }
    const bool stop = ForEachCombination(9, size, [&](unsigned mask) {
      if ((mask & unusable) != 0 || (mask & changed) == 0) return false;
      StepFound found = NakedSubsetAt(grid, unit, size, mask);
      return found && visit(*found);
    });
    if (stop) return;
  }
}

void ForEachHiddenSubset(const CandidateGrid& grid, int size, bool direct, const StepVisitor& visit,
                         const CandidateGrid* before) {
  for (int unit : kScanOrder) {
    // A hidden subset in a unit of few open cells is the naked subset of
    // the others, which the scale counts instead.
    const int open = OpenIn(grid, unit).Count();
    if (open <= (direct ? size : size * 2)) continue;
    // A digit with fewer than two places or more than `size` is in no
    // hidden subset of this size.
    unsigned unusable = 0;
    unsigned changed = 0;
    for (int digit = 1; digit <= 9; ++digit) {
      const int count = (grid.CellsWith(digit) & kUnitSets[unit]).Count();
      if (count < 2 || count > size) unusable |= 1u << (digit - 1);
      if (before == nullptr || LostPlace(grid, *before, unit, digit)) changed |= 1u << (digit - 1);
    }
    const bool stop = ForEachCombination(9, size, [&](unsigned mask) {
      if ((mask & unusable) != 0 || (mask & changed) == 0) return false;
      StepFound found = HiddenSubsetOf(grid, unit, size, mask, direct);
      return found && visit(*found);
    });
    if (stop) return;
  }
}

StepFound FindNakedSubset(const CandidateGrid& grid, int size) {
  return FirstStep([&](const StepVisitor& visit) { ForEachNakedSubset(grid, size, visit); });
}

StepFound FindHiddenSubset(const CandidateGrid& grid, int size, bool direct) {
  return FirstStep(
      [&](const StepVisitor& visit) { ForEachHiddenSubset(grid, size, direct, visit); });
}

}  // namespace korvani::expert

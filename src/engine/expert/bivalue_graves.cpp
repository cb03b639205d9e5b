// Korvani Sudoku. Licensed under the MIT licence.
#include <array>

#include "engine/expert/techniques.h"
#include "engine/expert/uniqueness.h"

namespace korvani::expert {
namespace {

constexpr int kType1 = 56;
constexpr int kType2 = 57;
constexpr int kType3Base = 57;  // plus one tenth per cell of the naked subset
constexpr int kType4 = 57;

// The extra candidates that stand between the grid and a bivalue universal
// grave (every open cell with two candidates, every digit twice in every
// unit where it is open). Empty when the grid is no such grave plus extras.
struct Grave {
  std::array<Digits, kCellCount> extras{};
  CellSet cells;  // the cells with extras
};

bool FindGrave(const CandidateGrid& grid, Grave& grave) {
  for (int cell : grid.OpenCells()) {
    const Digits candidates = grid.Candidates(cell);
    const int n = DigitCount(candidates);
    if (n < 2) return false;
    if (n == 2) continue;
    // In a grave plus extras, a cell's extras are the digits that stand
    // more than twice in each of its units.
    Digits extras = 0;
    for (Digits rest = candidates; rest != 0; rest &= rest - 1) {
      const int digit = FirstDigit(rest);
      bool crowded = true;
      for (int unit : UnitsOf(cell)) {
        if ((grid.CellsWith(digit) & kUnitSets[unit]).Count() <= 2) crowded = false;
      }
      if (crowded) extras |= DigitBit(digit);
    }
    if (DigitCount(extras) != n - 2) return false;
    grave.extras[cell] = extras;
    grave.cells.Add(cell);
  }
  if (grave.cells.Empty()) return false;
  // Without the extras, every digit must stand exactly twice (or not at
  // all) in every unit.
  for (int unit = 0; unit < kUnitCount; ++unit) {
    for (int digit = 1; digit <= 9; ++digit) {
      int count = 0;
      for (int cell : grid.CellsWith(digit) & kUnitSets[unit]) {
        if ((grave.extras[cell] & DigitBit(digit)) == 0) ++count;
      }
      if (count != 0 && count != 2) return false;
    }
  }
  return true;
}

ExpertStep GraveStep(const Grave& grave, int value, std::string variant) {
  ExpertStep step;
  step.technique = Technique::kBug;
  step.value = value;
  step.cells = OneBased(grave.cells);
  for (int cell : grave.cells) step.digits |= grave.extras[cell];
  step.variant = std::move(variant);
  return step;
}

// Type 3: the cells with extras all lie in one unit, so their extras act as
// one cell there, which forms a naked subset with `size` - 1 other cells.
bool OfferType3(const CandidateGrid& grid, const Grave& grave, HintCollector& hints) {
  const int first = grave.cells.First();
  Digits extras = 0;
  for (int cell : grave.cells) extras |= grave.extras[cell];
  for (int unit : UnitsOf(first)) {
    if (!kUnitSets[unit].Contains(grave.cells)) continue;
    const CellSet others = (grid.OpenCells() & kUnitSets[unit]).AndNot(grave.cells);
    const ExtrasSubsetResult found = OfferExtrasSubset(
        grid, unit, others, extras, kType3Base,
        [&grave](int value) { return GraveStep(grave, value, "type 3"); }, hints);
    if (found != ExtrasSubsetResult::kNone) return found == ExtrasSubsetResult::kOffered;
  }
  return false;
}

}  // namespace

void FindBivalueGraves(const CandidateGrid& grid, HintCollector& hints) {
  if (!hints.Context().unique_solution || !hints.Wants(kType1)) return;
  Grave grave;
  if (!FindGrave(grid, grave)) return;
  if (!grave.cells.HasSeveral()) {
    // One cell with extras: one of them must be true, and with a single
    // extra candidate that decides the cell.
    const int cell = grave.cells.First();
    if (DigitCount(grave.extras[cell]) != 1) return;
    ExpertStep step = GraveStep(grave, kType1, "type 1");
    step.cell = cell + 1;
    step.digit = FirstDigit(grave.extras[cell]);
    for (Digits rest = grid.Candidates(cell) & ~grave.extras[cell]; rest != 0; rest &= rest - 1) {
      step.removed.push_back(CandidateOf(cell, FirstDigit(rest)));
    }
    hints.Offer(std::move(step));
    return;
  }
  // Several cells, one extra each, all the same digit: one of them holds
  // it, so every cell that sees them all loses it.
  Digits all_extras = 0;
  bool one_each = true;
  for (int cell : grave.cells) {
    all_extras |= grave.extras[cell];
    if (DigitCount(grave.extras[cell]) != 1) one_each = false;
  }
  if (one_each && DigitCount(all_extras) == 1 && hints.Wants(kType2)) {
    const int digit = FirstDigit(all_extras);
    const CellSet targets = (grid.CellsWith(digit) & CommonPeers(grave.cells));
    if (targets.Any()) {
      ExpertStep step = GraveStep(grave, kType2, "type 2");
      step.digit = digit;
      for (int cell : targets) step.removed.push_back(CandidateOf(cell, digit));
      hints.Offer(std::move(step));
      return;
    }
  }
  if (grave.cells.Count() != 2) {
    OfferType3(grid, grave, hints);
    return;
  }
  const int first = grave.cells.First();
  const int second = grave.cells.AndNot(CellSet::Of(first)).First();
  if (!SeeEachOther(first, second)) return;
  // Type 4: the two cells share a unit where one of their common grave
  // digits stands nowhere else; one extra is true, so that digit goes to
  // the cell whose extra is false, and the other grave digit of each cell
  // is ruled out.
  if (one_each && hints.Wants(kType4)) {
    const Digits base1 = grid.Candidates(first) & ~grave.extras[first];
    const Digits base2 = grid.Candidates(second) & ~grave.extras[second];
    const Digits shared = base1 & base2;
    for (int unit : UnitsOf(first)) {
      if (!kUnitSets[unit].Has(second)) continue;
      for (Digits rest = shared; rest != 0; rest &= rest - 1) {
        const int digit = FirstDigit(rest);
        if ((grid.CellsWith(digit) & kUnitSets[unit]).Count() != 2) continue;
        ExpertStep step = GraveStep(grave, kType4, "type 4");
        step.unit = unit;
        step.unit_kind = KindOfUnit(unit);
        step.digit = digit;
        for (int cell : {first, second}) {
          const Digits base = cell == first ? base1 : base2;
          for (Digits other = base & ~DigitBit(digit); other != 0; other &= other - 1) {
            step.removed.push_back(CandidateOf(cell, FirstDigit(other)));
          }
        }
        if (step.removed.empty()) continue;
        hints.Offer(std::move(step));
        return;
      }
    }
  }
  OfferType3(grid, grave, hints);
}

}  // namespace korvani::expert

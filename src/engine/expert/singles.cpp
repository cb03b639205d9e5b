// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

ExpertStep Placement(Technique technique, int cell, int digit, int unit) {
  ExpertStep step;
  step.technique = technique;
  step.value = BaseValue(technique);
  step.cell = cell + 1;
  step.digit = digit;
  step.digits = DigitBit(digit);
  step.unit = unit;
  step.unit_kind = unit >= 0 ? KindOfUnit(unit) : UnitKind::kNone;
  return step;
}

void FindHiddenSingles(const CandidateGrid& grid, int first_unit, int last_unit,
                       Technique technique, HintCollector& hints) {
  if (!hints.Wants(BaseValue(technique))) return;
  for (int unit = first_unit; unit <= last_unit; ++unit) {
    for (int digit = 1; digit <= 9; ++digit) {
      const CellSet places = grid.CellsWith(digit) & kUnitSets[unit];
      if (places.Any() && !places.HasSeveral()) {
        hints.Offer(Placement(technique, places.First(), digit, unit));
        return;
      }
    }
  }
}

}  // namespace

std::vector<int> OneBased(CellSet cells) {
  std::vector<int> out;
  out.reserve(static_cast<std::size_t>(cells.Count()));
  for (int cell : cells) out.push_back(cell + 1);
  return out;
}

void FindFullHouses(const CandidateGrid& grid, HintCollector& hints) {
  if (!hints.Wants(BaseValue(Technique::kFullHouse))) return;
  for (int unit = 0; unit < kUnitCount; ++unit) {
    const CellSet open = grid.OpenCells() & kUnitSets[unit];
    if (open.Any() && !open.HasSeveral()) {
      const int cell = open.First();
      const Digits candidates = grid.Candidates(cell);
      if (candidates == 0 || DigitCount(candidates) != 1) continue;
      hints.Offer(Placement(Technique::kFullHouse, cell, FirstDigit(candidates), unit));
      return;
    }
  }
}

// Boxes before lines: the scale counts a single in a box as easier to see.
void FindHiddenSinglesInBoxes(const CandidateGrid& grid, HintCollector& hints) {
  FindHiddenSingles(grid, BoxUnit(0), BoxUnit(8), Technique::kHiddenSingleBox, hints);
}

void FindHiddenSinglesInLines(const CandidateGrid& grid, HintCollector& hints) {
  FindHiddenSingles(grid, RowUnit(0), ColumnUnit(8), Technique::kHiddenSingleLine, hints);
}

void FindNakedSingles(const CandidateGrid& grid, HintCollector& hints) {
  if (!hints.Wants(BaseValue(Technique::kNakedSingle))) return;
  for (int cell : grid.OpenCells()) {
    const Digits candidates = grid.Candidates(cell);
    if (candidates != 0 && DigitCount(candidates) == 1) {
      hints.Offer(Placement(Technique::kNakedSingle, cell, FirstDigit(candidates), -1));
      return;
    }
  }
}

HiddenSingle HiddenSingleAfter(const CandidateGrid& grid, const std::vector<Candidate>& removed,
                               std::uint32_t units) {
  for (int unit = 0; unit < kUnitCount; ++unit) {
    if (((units >> unit) & 1) == 0) continue;
    for (int digit = 1; digit <= 9; ++digit) {
      CellSet gone;
      for (const Candidate& c : removed) {
        if (c.digit == digit && kUnitSets[unit].Has(c.cell - 1)) gone.Add(c.cell - 1);
      }
      if (gone.Empty()) continue;
      const CellSet left = (grid.CellsWith(digit) & kUnitSets[unit]).AndNot(gone);
      if (left.Any() && !left.HasSeveral()) return {left.First(), digit, unit};
    }
  }
  return {};
}

}  // namespace korvani::expert

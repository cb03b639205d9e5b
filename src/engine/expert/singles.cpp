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

// The first digit of the scan that has one place in its unit, the unit
// holding one open cell (a full house) or several, as `last_cell` asks.
StepFound FindSingles(const CandidateGrid& grid, bool last_cell) {
  for (int unit : kScanOrder) {
    const CellSet open = OpenIn(grid, unit);
    if (open.Empty() || open.HasSeveral() == last_cell) continue;
    for (int digit = 1; digit <= 9; ++digit) {
      const CellSet places = grid.CellsWith(digit) & kUnitSets[unit];
      if (places.Empty() || places.HasSeveral()) continue;
      const Technique technique = last_cell ? Technique::kFullHouse
                                  : KindOfUnit(unit) == UnitKind::kBox
                                      ? Technique::kHiddenSingleBox
                                      : Technique::kHiddenSingleLine;
      return Placement(technique, places.First(), digit, unit);
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<int> OneBased(CellSet cells) {
  std::vector<int> out;
  out.reserve(static_cast<std::size_t>(cells.Count()));
  for (int cell : cells) out.push_back(cell + 1);
  return out;
}

unsigned PlacesInUnit(const CandidateGrid& grid, int unit, int digit) {
  unsigned places = 0;
  for (int cell : grid.CellsWith(digit) & kUnitSets[unit])
    places |= 1u << kPositionInUnit[unit][cell];
  return places;
}

StepFound FindHiddenSingle(const CandidateGrid& grid) {
  if (StepFound full_house = FindSingles(grid, true)) return full_house;
  return FindSingles(grid, false);
}

StepFound FindNakedSingle(const CandidateGrid& grid) {
  for (int cell : grid.OpenCells()) {
    const Digits candidates = grid.Candidates(cell);
    if (DigitCount(candidates) == 1) {
      return Placement(Technique::kNakedSingle, cell, FirstDigit(candidates), -1);
    }
  }
  return std::nullopt;
}

}  // namespace korvani::expert

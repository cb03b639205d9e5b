// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

// Offers the intersection of `from` (where the digit is confined) and `to`
// (whose other cells lose it). Returns true when the search may stop.
bool OfferIntersection(const CandidateGrid& grid, Technique technique, bool direct, int digit,
                       int from, int to, CellSet places, HintCollector& hints) {
  const CellSet targets = (grid.CellsWith(digit) & kUnitSets[to]).AndNot(kUnitSets[from]);
  if (targets.Empty()) return false;
  ExpertStep step;
  step.technique = technique;
  step.value = BaseValue(technique);
  step.unit = from;
  step.unit_kind = KindOfUnit(from);
  step.units = {to};
  step.digit = digit;
  step.digits = DigitBit(digit);
  step.cells = OneBased(places);
  for (int cell : targets) step.removed.push_back(CandidateOf(cell, digit));
  if (direct) {
    // The single counts only in a unit of the kind the digit was confined
    // in: a box for pointing, a row or a column for claiming from one.
    const std::uint32_t units = technique == Technique::kDirectPointing ? kBoxUnits
                                : KindOfUnit(from) == UnitKind::kRow    ? kRowUnits
                                                                        : kColumnUnits;
    const HiddenSingle single = HiddenSingleAfter(grid, step.removed, units);
    if (single.cell < 0) return false;
    step.cell = single.cell + 1;
  }
  hints.Offer(std::move(step));
  return true;
}

// Box to line when `pointing`, line to box otherwise.
void FindIntersections(const CandidateGrid& grid, bool pointing, bool direct,
                       HintCollector& hints) {
  const Technique technique = pointing
                                  ? (direct ? Technique::kDirectPointing : Technique::kPointing)
                                  : (direct ? Technique::kDirectClaiming : Technique::kClaiming);
  if (!hints.Wants(BaseValue(technique))) return;
  const int first = pointing ? BoxUnit(0) : RowUnit(0);
  const int last = pointing ? BoxUnit(8) : ColumnUnit(8);
  for (int from = first; from <= last; ++from) {
    for (int digit = 1; digit <= 9; ++digit) {
      const CellSet places = grid.CellsWith(digit) & kUnitSets[from];
      if (!places.HasSeveral()) continue;
      const int cell = places.First();
      for (int to : UnitsOf(cell)) {
        if (to == from || KindOfUnit(to) == KindOfUnit(from)) continue;
        if (pointing && KindOfUnit(to) == UnitKind::kBox) continue;
        if (!pointing && KindOfUnit(to) != UnitKind::kBox) continue;
        if (!kUnitSets[to].Contains(places)) continue;
        if (OfferIntersection(grid, technique, direct, digit, from, to, places, hints)) return;
      }
    }
  }
}

}  // namespace

void FindDirectPointing(const CandidateGrid& grid, HintCollector& hints) {
  FindIntersections(grid, true, true, hints);
}

void FindDirectClaiming(const CandidateGrid& grid, HintCollector& hints) {
  FindIntersections(grid, false, true, hints);
}

void FindPointing(const CandidateGrid& grid, HintCollector& hints) {
  FindIntersections(grid, true, false, hints);
}

void FindClaiming(const CandidateGrid& grid, HintCollector& hints) {
  FindIntersections(grid, false, false, hints);
}

}  // namespace korvani::expert

// Korvani Sudoku. Licensed under the MIT licence.
#include <cstdlib>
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
    static const int mode = getenv("KX_DIRECT") ? atoi(getenv("KX_DIRECT")) : 0;
    std::uint32_t units = kAllUnits;
    if (mode == 1) units = kBoxUnits;
    if (mode == 4) units = technique == Technique::kDirectPointing ? kBoxUnits : kLineUnits;
    if (mode == 5) units = technique == Technique::kDirectPointing ? kBoxUnits : kAllUnits;
    if (mode == 6) units = technique == Technique::kDirectPointing ? kBoxUnits : (from < 9 ? 0x1FFu : 0x1FFu << 9);
    if (mode == 7) units = technique == Technique::kDirectPointing ? kBoxUnits : (from < 9 ? 0x1FFu << 9 : 0x1FFu);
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

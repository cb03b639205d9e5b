// Korvani Sudoku. Licensed under the MIT licence.
#include <array>
#include <string>

#include "engine/expert/uniqueness.h"

namespace korvani::expert {
namespace {

// Values of the rectangle types, in tenths: types 1, 2 and 4 alike; type 3
// adds a tenth for each further cell of its naked subset.
constexpr int kType1 = 45;
constexpr int kType2 = 45;
constexpr int kType3Base = 45;
constexpr int kType4 = 45;

ExpertStep RectangleStep(const DeadlyPattern& r, int value, std::string variant) {
  ExpertStep step;
  step.technique = r.cells.size() == 4 ? Technique::kUniqueRectangle : Technique::kUniqueLoop;
  // A loop costs a tenth more for every two cells beyond a rectangle's four.
  step.value = value + static_cast<int>(r.cells.size() - 4) / 2;
  step.digits = static_cast<Digits>(DigitBit(r.a) | DigitBit(r.b));
  for (int cell : r.cells) step.cells.push_back(cell + 1);
  step.variant = std::move(variant);
  return step;
}

// Type 3: the extra digits of the two roof cells act as one cell that
// forms a naked subset with `size` - 1 other cells of a unit they share.
bool OfferType3(const CandidateGrid& grid, const DeadlyPattern& r, int roof1, int roof2,
                Digits extras, HintCollector& hints) {
  for (int unit : UnitsOf(roof1)) {
    if (!kUnitSets[unit].Has(roof2)) continue;
    const CellSet others =
        (grid.OpenCells() & kUnitSets[unit]).AndNot(CellSet::Of(roof1) | CellSet::Of(roof2));
    const ExtrasSubsetResult found = OfferExtrasSubset(
        grid, unit, others, extras, kType3Base,
        [&r](int value) { return RectangleStep(r, value, "type 3"); }, hints);
    if (found != ExtrasSubsetResult::kNone) return found == ExtrasSubsetResult::kOffered;
  }
  return false;
}

}  // namespace

bool OfferDeadlyPattern(const CandidateGrid& grid, const DeadlyPattern& r, HintCollector& hints) {
  const Digits pair = static_cast<Digits>(DigitBit(r.a) | DigitBit(r.b));
  std::vector<int> floor;
  std::vector<int> roof;
  for (int cell : r.cells) {
    (grid.Candidates(cell) == pair ? floor : roof).push_back(cell);
  }
  const int extra_cost = static_cast<int>(r.cells.size() - 4) / 2;
  if (roof.size() == 1) {
    if (!hints.Wants(kType1 + extra_cost)) return false;
    ExpertStep step = RectangleStep(r, kType1, "type 1");
    step.removed = {CandidateOf(roof[0], r.a), CandidateOf(roof[0], r.b)};
    hints.Offer(std::move(step));
    return true;
  }
  // Type 2: every roof cell has the same one extra digit, which one of
  // them must hold.
  Digits all_extras = 0;
  CellSet roofs;
  bool one_extra_each = true;
  for (int cell : roof) {
    all_extras |= grid.Candidates(cell) & ~pair;
    one_extra_each &= DigitCount(grid.Candidates(cell) & ~pair) == 1;
    roofs.Add(cell);
  }
  if (one_extra_each && DigitCount(all_extras) == 1 && hints.Wants(kType2 + extra_cost)) {
    const int extra = FirstDigit(all_extras);
    const CellSet targets = grid.CellsWith(extra) & CommonPeers(roofs);
    if (targets.Any()) {
      ExpertStep step = RectangleStep(r, kType2, "type 2");
      step.digit = extra;
      for (int cell : targets) step.removed.push_back(CandidateOf(cell, extra));
      hints.Offer(std::move(step));
      return true;
    }
  }
  if (roof.size() != 2) return false;
  const int roof1 = roof[0];
  const int roof2 = roof[1];
  const Digits extras =
      static_cast<Digits>((grid.Candidates(roof1) | grid.Candidates(roof2)) & ~pair);
  if (!SeeEachOther(roof1, roof2)) return false;
  if (hints.Wants(kType4 + extra_cost)) {
    for (int unit : UnitsOf(roof1)) {
      if (!kUnitSets[unit].Has(roof2)) continue;
      for (int locked : {r.a, r.b}) {
        const int other = locked == r.a ? r.b : r.a;
        if ((grid.CellsWith(locked) & kUnitSets[unit]).Count() != 2) continue;
        ExpertStep step = RectangleStep(r, kType4, "type 4");
        step.unit = unit;
        step.unit_kind = KindOfUnit(unit);
        step.digit = locked;
        step.removed = {CandidateOf(roof1, other), CandidateOf(roof2, other)};
        hints.Offer(std::move(step));
        return true;
      }
    }
  }
  if (DigitCount(extras) >= 2) return OfferType3(grid, r, roof1, roof2, extras, hints);
  return false;
}

void FindUniqueRectangles(const CandidateGrid& grid, HintCollector& hints) {
  if (!hints.Context().unique_solution || !hints.Wants(kType1)) return;
  for (int r1 = 0; r1 < 9; ++r1) {
    for (int r2 = r1 + 1; r2 < 9; ++r2) {
      for (int c1 = 0; c1 < 9; ++c1) {
        for (int c2 = c1 + 1; c2 < 9; ++c2) {
          // Exactly two boxes: the four cells lie in one band or one stack.
          if ((r1 / 3 == r2 / 3) == (c1 / 3 == c2 / 3)) continue;
          DeadlyPattern r;
          r.cells = {CellAt(r1, c1), CellAt(r1, c2), CellAt(r2, c1), CellAt(r2, c2)};
          Digits common = kAllNine;
          for (int cell : r.cells) common &= grid.Candidates(cell);
          if (DigitCount(common) < 2) continue;
          for (Digits x = common; x != 0; x &= x - 1) {
            for (Digits y = x & (x - 1); y != 0; y &= y - 1) {
              r.a = FirstDigit(x);
              r.b = FirstDigit(y);
              OfferDeadlyPattern(grid, r, hints);
              if (!hints.Wants(kType1)) return;
            }
          }
        }
      }
    }
  }
}

}  // namespace korvani::expert

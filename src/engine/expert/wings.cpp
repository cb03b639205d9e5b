// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

// Offers a wing with pivot `pivot` and pincers `a` and `b` that removes
// `digit` from every cell seeing all of `seeing`.
bool OfferWing(const CandidateGrid& grid, Technique technique, int pivot, int a, int b, int digit,
               CellSet seeing, HintCollector& hints) {
  const CellSet targets = (grid.CellsWith(digit) & CommonPeers(seeing)).AndNot(seeing);
  if (targets.Empty()) return false;
  ExpertStep step;
  step.technique = technique;
  step.value = BaseValue(technique);
  step.digit = digit;
  step.digits = grid.Candidates(pivot) | grid.Candidates(a) | grid.Candidates(b);
  step.cells = {pivot + 1, a + 1, b + 1};
  for (int cell : targets) step.removed.push_back(CandidateOf(cell, digit));
  hints.Offer(std::move(step));
  return true;
}

// Pivots with `pivot_size` candidates and two bivalue pincers that see the
// pivot, one holding each pivot digit but `shared` and both holding the
// digit z. XY-Wing: pivot xy, pincers xz and yz. XYZ-Wing: pivot xyz,
// pincers xz and yz, and the removals must see the pivot too.
void FindWings(const CandidateGrid& grid, bool xyz, HintCollector& hints) {
  const Technique technique = xyz ? Technique::kXYZWing : Technique::kXYWing;
  if (!hints.Wants(BaseValue(technique))) return;
  CellSet bivalue;
  for (int cell : grid.OpenCells()) {
    if (DigitCount(grid.Candidates(cell)) == 2) bivalue.Add(cell);
  }
  for (int pivot : grid.OpenCells()) {
    const Digits pivot_digits = grid.Candidates(pivot);
    if (DigitCount(pivot_digits) != (xyz ? 3 : 2)) continue;
    const CellSet pincers = bivalue & kPeers[pivot];
    for (int a : pincers) {
      const Digits da = grid.Candidates(a);
      for (int b : pincers) {
        if (b <= a) continue;
        const Digits db = grid.Candidates(b);
        if (da == db) continue;
        const Digits z = da & db;
        if (DigitCount(z) != 1) continue;
        if (xyz) {
          // Pincers xz and yz within the pivot's xyz.
          if ((da | db) != pivot_digits) continue;
          if (OfferWing(grid, technique, pivot, a, b, FirstDigit(z),
                        CellSet::Of(pivot) | CellSet::Of(a) | CellSet::Of(b), hints)) {
            return;
          }
        } else {
          // z lies outside the pivot, and the pincers bring x and y.
          if ((z & pivot_digits) != 0) continue;
          if (((da | db) & ~z) != pivot_digits) continue;
          if (OfferWing(grid, technique, pivot, a, b, FirstDigit(z),
                        CellSet::Of(a) | CellSet::Of(b), hints)) {
            return;
          }
        }
      }
    }
  }
}

}  // namespace

void FindXYWings(const CandidateGrid& grid, HintCollector& hints) { FindWings(grid, false, hints); }

void FindXYZWings(const CandidateGrid& grid, HintCollector& hints) { FindWings(grid, true, hints); }

}  // namespace korvani::expert

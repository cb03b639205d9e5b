// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

// The pivot's and the pincers' candidates make an XY-Wing (three pairs of
// three digits, none common to all) or an XYZ-Wing (a pivot of three
// digits, one of them in both pincers).
bool IsWing(Digits pivot, Digits first, Digits second, bool xyz) {
  if (DigitCount(pivot) != (xyz ? 3 : 2) || DigitCount(first) != 2 || DigitCount(second) != 2) {
    return false;
  }
  if (DigitCount(pivot | first | second) != 3) return false;
  return DigitCount(pivot & first & second) == (xyz ? 1 : 0);
}

}  // namespace

StepFound FindXYWing(const CandidateGrid& grid, bool xyz) {
  for (int pivot : grid.OpenCells()) {
    const Digits xy = grid.Candidates(pivot);
    if (DigitCount(xy) != (xyz ? 3 : 2)) continue;
    for (int first : kPeers[pivot]) {
      const Digits xz = grid.Candidates(first);
      if (DigitCount(xz) != 2 || DigitCount(static_cast<Digits>(xy & ~xz)) != 1) continue;
      for (int second : kPeers[pivot]) {
        const Digits yz = grid.Candidates(second);
        if (!IsWing(xy, xz, yz, xyz)) continue;
        const int z = FirstDigit(xz & yz);
        CellSet victims = kPeers[first] & kPeers[second];
        if (xyz) victims &= kPeers[pivot];
        victims = (victims & grid.CellsWith(z))
                      .AndNot(CellSet::Of(pivot) | CellSet::Of(first) | CellSet::Of(second));
        if (victims.Empty()) continue;
        ExpertStep step;
        step.technique = xyz ? Technique::kXYZWing : Technique::kXYWing;
        step.value = BaseValue(step.technique);
        step.digit = z;
        step.digits = xy | xz | yz;
        step.cells = {pivot + 1, first + 1, second + 1};
        for (int cell : victims) step.removed.push_back(CandidateOf(cell, z));
        return step;
      }
    }
  }
  return std::nullopt;
}

}  // namespace korvani::expert

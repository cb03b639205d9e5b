// Korvani Sudoku. Licensed under the MIT licence.
#include <algorithm>
#include <vector>

#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

// The restricted-digit test: every two cells of `cells` that hold the
// digit see each other.
bool Restricted(CellSet with) {
  for (int cell : with) {
    if (!kPeers[cell].Contains(with.AndNot(CellSet::Of(cell)))) return false;
  }
  return true;
}

}  // namespace

// WXYZ-Wing (4 cells) and VWXYZ-Wing (5): as many cells as digits among
// them, one cell (the hinge) seeing all the others, and every digit but one
// restricted. One of the cells must hold the unrestricted digit, for
// otherwise two of them would share a restricted one; so any cell that sees
// all of its places in the wing loses it. The scale adds a tenth for each
// candidate beyond two a cell, up to two tenths for a WXYZ-Wing and one for
// a VWXYZ-Wing.
void FindLargeWings(const CandidateGrid& grid, int size, HintCollector& hints) {
  const Technique technique = size == 4 ? Technique::kWXYZWing : Technique::kVWXYZWing;
  const int base = BaseValue(technique);
  if (!hints.Wants(base)) return;
  std::vector<int> pool;
  for (int cell : grid.OpenCells()) {
    const int n = DigitCount(grid.Candidates(cell));
    if (n >= 2 && n <= size) pool.push_back(cell);
  }
  auto offer = [&](Digits digits, CellSet cells) {
    int loose_digit = 0;
    for (Digits rest = digits; rest != 0; rest &= rest - 1) {
      const int digit = FirstDigit(rest);
      if (Restricted(cells & grid.CellsWith(digit))) continue;
      if (loose_digit != 0) return;
      loose_digit = digit;
    }
    if (loose_digit == 0) return;
    bool hinge = false;
    int total = 0;
    for (int cell : cells) {
      hinge |= kPeers[cell].Contains(cells.AndNot(CellSet::Of(cell)));
      total += DigitCount(grid.Candidates(cell));
    }
    if (!hinge) return;
    const int value = base + std::min(size == 4 ? 2 : 1, total - 2 * size);
    if (!hints.Wants(value)) return;
    const CellSet holders = cells & grid.CellsWith(loose_digit);
    const CellSet targets = (grid.CellsWith(loose_digit) & CommonPeers(holders)).AndNot(cells);
    if (targets.Empty()) return;
    ExpertStep step;
    step.technique = technique;
    step.value = value;
    step.digit = loose_digit;
    step.digits = digits;
    step.cells = OneBased(cells);
    for (int cell : targets) step.removed.push_back(CandidateOf(cell, loose_digit));
    hints.Offer(std::move(step));
  };
  // Depth-first over connected sets of cells whose digits stay within
  // `size`.
  auto search = [&](auto&& self, int depth, std::size_t from, Digits digits, CellSet cells) {
    if (DigitCount(digits) > size || !hints.Wants(base)) return;
    if (depth == size) {
      if (DigitCount(digits) == size) offer(digits, cells);
      return;
    }
    for (std::size_t i = from; i < pool.size(); ++i) {
      const int cell = pool[i];
      if (depth > 0 && !kPeers[cell].Intersects(cells)) continue;
      self(self, depth + 1, i + 1, digits | grid.Candidates(cell), cells | CellSet::Of(cell));
    }
  };
  search(search, 0, 0, 0, CellSet());
}

}  // namespace korvani::expert

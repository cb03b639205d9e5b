// Korvani Sudoku. Licensed under the MIT licence.
#include <vector>

#include "engine/expert/uniqueness.h"

namespace korvani::expert {
namespace {

// The longest loop looked for: loops beyond it are rarely the easiest
// step and their search grows fast.
constexpr int kLongestLoop = 12;

// Two of the loop's cells in every row, column and box it touches.
bool TwoPerUnit(const std::vector<int>& cells) {
  CellSet set;
  for (int cell : cells) set.Add(cell);
  for (int cell : cells) {
    for (int unit : UnitsOf(cell)) {
      if ((set & kUnitSets[unit]).Count() != 2) return false;
    }
  }
  return true;
}

}  // namespace

void FindUniqueLoops(const CandidateGrid& grid, HintCollector& hints) {
  if (!hints.Context().unique_solution || !hints.Wants(BaseValue(Technique::kUniqueLoop))) return;
  for (int a = 1; a <= 9; ++a) {
    for (int b = a + 1; b <= 9; ++b) {
      const CellSet holders = grid.CellsWith(a) & grid.CellsWith(b);
      if (holders.Count() < 6) continue;
      DeadlyPattern loop{{}, a, b};
      CellSet in_loop;
      const Digits pair = static_cast<Digits>(DigitBit(a) | DigitBit(b));
      // Only loops with few cells holding more than a and b give a step:
      // one such cell (type 1), two (types 3 and 4), or any number with
      // one and the same extra digit (type 2).
      auto promising = [&](CellSet cells) {
        Digits extras = 0;
        int roofs = 0;
        bool single_extras = true;
        for (int cell : cells) {
          const Digits extra = grid.Candidates(cell) & ~pair;
          if (extra == 0) continue;
          ++roofs;
          extras |= extra;
          single_extras &= DigitCount(extra) == 1;
        }
        return roofs <= 2 || (single_extras && DigitCount(extras) == 1);
      };
      // Depth-first from the loop's lowest cell, each step along a unit
      // that holds no loop cell yet but the one it leaves, closing back on
      // the start; no unit may come to hold three loop cells.
      auto extend = [&](auto&& self, int cell, int last_unit) -> void {
        const int start = loop.cells.front();
        for (int unit : UnitsOf(cell)) {
          if (unit == last_unit) continue;
          const CellSet here = in_loop & kUnitSets[unit];
          if (here.Has(start) && here.Count() == 2) {
            // The unit joins the last cell back to the start.
            if (loop.cells.size() >= 6 && loop.cells.size() % 2 == 0 && TwoPerUnit(loop.cells)) {
              OfferDeadlyPattern(grid, loop, hints);
            }
            continue;
          }
          if (here.HasSeveral()) continue;
          for (int next : holders& kUnitSets[unit]) {
            if (next <= start || in_loop.Has(next)) continue;
            if (static_cast<int>(loop.cells.size()) >= kLongestLoop) continue;
            bool crowded = false;
            for (int other_unit : UnitsOf(next)) {
              crowded |= other_unit != unit && (in_loop & kUnitSets[other_unit]).HasSeveral();
            }
            if (crowded || !promising(in_loop | CellSet::Of(next))) continue;
            loop.cells.push_back(next);
            in_loop.Add(next);
            self(self, next, unit);
            in_loop.Remove(next);
            loop.cells.pop_back();
          }
        }
      };
      for (int start : holders) {
        loop.cells = {start};
        in_loop = CellSet::Of(start);
        extend(extend, start, -1);
      }
    }
  }
}

}  // namespace korvani::expert

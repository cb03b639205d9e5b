// Korvani Sudoku. Licensed under the MIT licence.
#include <vector>

#include "engine/expert/uniqueness.h"

namespace korvani::expert {

ExtrasSubsetResult OfferExtrasSubset(const CandidateGrid& grid, int unit, CellSet others,
                                     Digits extras, int base_value,
                                     const std::function<ExpertStep(int value)>& make_step,
                                     HintCollector& hints) {
  // A cell of more than four candidates belongs to no subset of four.
  std::vector<int> pool;
  for (int cell : others) {
    if (DigitCount(grid.Candidates(cell)) <= 4) pool.push_back(cell);
  }
  const int n = static_cast<int>(pool.size());
  for (int size = 2; size <= 4; ++size) {
    const int value = base_value + size - 1;
    if (!hints.Wants(value)) return ExtrasSubsetResult::kTooHard;
    // Chooses size - 1 cells of the pool that with the extras hold
    // exactly `size` digits.
    auto choose = [&](auto&& self, int depth, int from, Digits digits, CellSet members) -> bool {
      if (DigitCount(digits) > size) return false;
      if (depth == size - 1) {
        if (DigitCount(digits) != size) return false;
        ExpertStep step = make_step(value);
        step.unit = unit;
        step.unit_kind = KindOfUnit(unit);
        for (int cell : others.AndNot(members)) {
          for (Digits rest = grid.Candidates(cell) & digits; rest != 0; rest &= rest - 1) {
            step.removed.push_back(CandidateOf(cell, FirstDigit(rest)));
          }
        }
        if (step.removed.empty()) return false;
        hints.Offer(std::move(step));
        return true;
      }
      for (int i = from; i < n; ++i) {
        const int cell = pool[static_cast<std::size_t>(i)];
        if (self(self, depth + 1, i + 1, digits | grid.Candidates(cell),
                 members | CellSet::Of(cell))) {
          return true;
        }
      }
      return false;
    };
    if (choose(choose, 0, 0, extras, CellSet())) return ExtrasSubsetResult::kOffered;
  }
  return ExtrasSubsetResult::kNone;
}

}  // namespace korvani::expert

// Korvani Sudoku. Licensed under the MIT licence.
#include <vector>

#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

// The candidate sets of the cells that see all of a group: a choice of
// digits for the group that covers one of them would leave that cell
// nothing, so the choice is impossible.
std::vector<Digits> ExcludingSets(const CandidateGrid& grid, CellSet group, int max_size) {
  std::vector<Digits> sets;
  for (int cell : grid.OpenCells() & CommonPeers(group)) {
    const Digits candidates = grid.Candidates(cell);
    if (DigitCount(candidates) <= max_size) sets.push_back(candidates);
  }
  return sets;
}

bool Excluded(const std::vector<Digits>& excluding, Digits chosen) {
  for (Digits set : excluding) {
    if ((set & ~chosen) == 0) return true;
  }
  return false;
}

}  // namespace

void FindAlignedPairExclusions(const CandidateGrid& grid, HintCollector& hints) {
  constexpr Technique kTechnique = Technique::kAlignedPairExclusion;
  if (!hints.Wants(BaseValue(kTechnique))) return;
  for (int first : grid.OpenCells()) {
    for (int second : grid.OpenCells() & kPeers[first]) {
      if (second <= first) continue;
      const CellSet pair = CellSet::Of(first) | CellSet::Of(second);
      const std::vector<Digits> excluding = ExcludingSets(grid, pair, 2);
      if (excluding.empty()) continue;
      Digits allowed_first = 0;
      Digits allowed_second = 0;
      for (Digits a = grid.Candidates(first); a != 0; a &= a - 1) {
        const Digits da = a & -a;
        for (Digits b = grid.Candidates(second); b != 0; b &= b - 1) {
          const Digits db = b & -b;
          if (da == db || Excluded(excluding, static_cast<Digits>(da | db))) continue;
          allowed_first |= da;
          allowed_second |= db;
        }
      }
      ExpertStep step;
      for (Digits r = grid.Candidates(first) & ~allowed_first; r != 0; r &= r - 1) {
        step.removed.push_back(CandidateOf(first, FirstDigit(r)));
      }
      for (Digits r = grid.Candidates(second) & ~allowed_second; r != 0; r &= r - 1) {
        step.removed.push_back(CandidateOf(second, FirstDigit(r)));
      }
      if (step.removed.empty()) continue;
      step.technique = kTechnique;
      step.value = BaseValue(kTechnique);
      step.cells = {first + 1, second + 1};
      hints.Offer(std::move(step));
      return;
    }
  }
}

void FindAlignedTripleExclusions(const CandidateGrid& grid, HintCollector& hints) {
  constexpr Technique kTechnique = Technique::kAlignedTripleExclusion;
  if (!hints.Wants(BaseValue(kTechnique))) return;
  const CellSet open = grid.OpenCells();
  // Any three cells: the scale's triple exclusion does not ask them to see
  // each other, only that some cell sees two or all three of them.
  for (int first : open) {
    for (int second : open) {
      if (second <= first) continue;
      for (int third : open) {
        if (third <= second) continue;
        const CellSet triple = CellSet::Of(first) | CellSet::Of(second) | CellSet::Of(third);
        // Cells that see all three exclude with up to three candidates;
        // cells that see two of them exclude the pairs they cover.
        const std::vector<Digits> excluding = ExcludingSets(grid, triple, 3);
        const std::vector<Digits> excluding12 =
            ExcludingSets(grid, CellSet::Of(first) | CellSet::Of(second), 2);
        const std::vector<Digits> excluding13 =
            ExcludingSets(grid, CellSet::Of(first) | CellSet::Of(third), 2);
        const std::vector<Digits> excluding23 =
            ExcludingSets(grid, CellSet::Of(second) | CellSet::Of(third), 2);
        if (excluding.empty() && excluding12.empty() && excluding13.empty() && excluding23.empty())
          continue;
        Digits allowed[3] = {0, 0, 0};
        const bool peers12 = SeeEachOther(first, second);
        const bool peers13 = SeeEachOther(first, third);
        const bool peers23 = SeeEachOther(second, third);
        for (Digits a = grid.Candidates(first); a != 0; a &= a - 1) {
          const Digits da = a & -a;
          for (Digits b = grid.Candidates(second); b != 0; b &= b - 1) {
            const Digits db = b & -b;
            if ((peers12 && da == db) || Excluded(excluding12, static_cast<Digits>(da | db)))
              continue;
            for (Digits c = grid.Candidates(third); c != 0; c &= c - 1) {
              const Digits dc = c & -c;
              if ((peers13 && dc == da) || (peers23 && dc == db)) continue;
              if (Excluded(excluding13, static_cast<Digits>(da | dc)) ||
                  Excluded(excluding23, static_cast<Digits>(db | dc)) ||
                  Excluded(excluding, static_cast<Digits>(da | db | dc))) {
                continue;
              }
              allowed[0] |= da;
              allowed[1] |= db;
              allowed[2] |= dc;
            }
          }
        }
        ExpertStep step;
        const int cells[3] = {first, second, third};
        for (int i = 0; i < 3; ++i) {
          for (Digits r = grid.Candidates(cells[i]) & ~allowed[i]; r != 0; r &= r - 1) {
            step.removed.push_back(CandidateOf(cells[i], FirstDigit(r)));
          }
        }
        if (step.removed.empty()) continue;
        step.technique = kTechnique;
        step.value = BaseValue(kTechnique);
        step.cells = {first + 1, second + 1, third + 1};
        hints.Offer(std::move(step));
        return;
      }
    }
  }
}

}  // namespace korvani::expert

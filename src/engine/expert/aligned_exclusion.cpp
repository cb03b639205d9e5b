// Korvani Sudoku. Licensed under the MIT licence.
// Aligned exclusion: of the ways two or three cells can take their digits,
// some are impossible because they would leave a cell that sees all of them
// without a digit; a digit no remaining way uses leaves its cell.
#include <array>
#include <vector>

#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

struct Base {
  int cell;
  CellSet excluders;  // the cells it sees with two digits (up to `size` for triples)
};

// The cells that may take part, in reading order: two digits or more, no
// naked single among the cells they see, and some excluder.
std::vector<Base> BaseCells(const CandidateGrid& grid, int size) {
  std::vector<Base> bases;
  for (int cell : grid.OpenCells()) {
    if (DigitCount(grid.Candidates(cell)) < 2) continue;
    bool single = false;
    CellSet excluders;
    for (int peer : kPeers[cell]) {
      const int count = DigitCount(grid.Candidates(peer));
      if (count == 1) single = true;
      if (count >= 2 && count <= size) excluders.Add(peer);
    }
    if (!single && excluders.Any()) bases.push_back({cell, excluders});
  }
  return bases;
}

// Removes from each of `cells` the digits that no allowed way gives it.
StepFound Exclude(const CandidateGrid& grid, const std::vector<int>& cells, CellSet excluders) {
  const int size = static_cast<int>(cells.size());
  std::vector<Digits> excluder_digits;
  for (int cell : excluders) excluder_digits.push_back(grid.Candidates(cell));
  std::array<Digits, 3> used{};
  std::array<int, 3> digit{};
  auto allowed = [&]() {
    for (int i = 0; i < size; ++i) {
      for (int j = i + 1; j < size; ++j) {
        if (digit[i] == digit[j] && SeeEachOther(cells[i], cells[j])) return false;
      }
    }
    Digits chosen = 0;
    for (int i = 0; i < size; ++i) chosen |= DigitBit(digit[i]);
    for (Digits d : excluder_digits) {
      if ((d & ~chosen) == 0) return false;
    }
    return true;
  };
  auto choose = [&](auto&& self, int i) -> void {
    if (i == size) {
      if (!allowed()) return;
      for (int k = 0; k < size; ++k) used[k] |= DigitBit(digit[k]);
      return;
    }
    for (Digits d = grid.Candidates(cells[i]); d != 0; d &= d - 1) {
      digit[i] = FirstDigit(d);
      self(self, i + 1);
    }
  };
  choose(choose, 0);
  ExpertStep step;
  for (int i = 0; i < size; ++i) {
    for (Digits d = grid.Candidates(cells[i]) & ~used[i]; d != 0; d &= d - 1) {
      step.removed.push_back(CandidateOf(cells[i], FirstDigit(d)));
    }
  }
  if (step.removed.empty()) return std::nullopt;
  step.technique =
      size == 2 ? Technique::kAlignedPairExclusion : Technique::kAlignedTripleExclusion;
  step.value = BaseValue(step.technique);
  for (int cell : cells) step.cells.push_back(cell + 1);
  return step;
}

}  // namespace

StepFound FindAlignedExclusion(const CandidateGrid& grid, int size) {
  const std::vector<Base> bases = BaseCells(grid, size);
  const int count = static_cast<int>(bases.size());
  CellSet base_cells;
  for (const Base& base : bases) base_cells.Add(base.cell);
  // Pairs in the order (0,1), (0,2), (1,2), (0,3), ...
  for (int second = 1; second < count; ++second) {
    for (int first = 0; first < second; ++first) {
      const Base& a = bases[first];
      const Base& b = bases[second];
      if (size == 2) {
        const CellSet common = a.excluders & b.excluders;
        if (common.Count() < 2) continue;
        if (StepFound step = Exclude(grid, {a.cell, b.cell}, common)) return step;
        continue;
      }
      // The third cell is an excluder of one of the two that may itself
      // take part: those of the first in order, then the second's new ones.
      std::vector<int> tail;
      for (const CellSet& own : {a.excluders, b.excluders.AndNot(a.excluders)}) {
        for (int cell : own& base_cells) {
          if (cell != a.cell && cell != b.cell) tail.push_back(cell);
        }
      }
      for (int third : tail) {
        const Base* c = nullptr;
        for (const Base& base : bases) {
          if (base.cell == third) c = &base;
        }
        const CellSet common = a.excluders & b.excluders & c->excluders;
        if (common.Count() < 2) continue;
        if (StepFound step = Exclude(grid, {a.cell, b.cell, third}, common)) return step;
      }
    }
  }
  return std::nullopt;
}

}  // namespace korvani::expert

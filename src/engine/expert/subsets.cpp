// Korvani Sudoku. Licensed under the MIT licence.
#include <array>

#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

constexpr Technique kNaked[] = {Technique::kNakedPair, Technique::kNakedTriple,
                                Technique::kNakedQuad};
constexpr Technique kHidden[] = {Technique::kHiddenPair, Technique::kHiddenTriple,
                                 Technique::kHiddenQuad};

// Calls `visit` with every choice of `size` indices out of `count`, in
// lexicographic order, until it returns true.
template <typename Visit>
bool ForEachChoice(int count, int size, Visit&& visit) {
  std::array<int, 4> chosen{};
  int depth = 0;
  chosen[0] = -1;
  while (depth >= 0) {
    ++chosen[static_cast<std::size_t>(depth)];
    if (chosen[static_cast<std::size_t>(depth)] > count - (size - depth)) {
      --depth;
      continue;
    }
    if (depth + 1 == size) {
      if (visit(chosen)) return true;
    } else {
      chosen[static_cast<std::size_t>(depth + 1)] = chosen[static_cast<std::size_t>(depth)];
      ++depth;
    }
  }
  return false;
}

// Names the subset a step found: its technique at its base value, its
// unit, digits and cells.
void DescribeSubset(ExpertStep& step, Technique technique, int unit, Digits digits, CellSet cells) {
  step.technique = technique;
  step.value = BaseValue(technique);
  step.unit = unit;
  step.unit_kind = KindOfUnit(unit);
  step.digits = digits;
  step.cells = OneBased(cells);
}

}  // namespace

void FindNakedSubsets(const CandidateGrid& grid, int size, HintCollector& hints) {
  const Technique technique = kNaked[size - 2];
  if (!hints.Wants(BaseValue(technique))) return;
  for (int unit = 0; unit < kUnitCount; ++unit) {
    std::array<int, 9> cells{};
    int count = 0;
    for (int cell : grid.OpenCells() & kUnitSets[unit]) {
      const int n = DigitCount(grid.Candidates(cell));
      if (n >= 2 && n <= size) cells[static_cast<std::size_t>(count++)] = cell;
    }
    const bool found = ForEachChoice(count, size, [&](const std::array<int, 4>& chosen) {
      Digits digits = 0;
      CellSet members;
      for (int i = 0; i < size; ++i) {
        const int cell = cells[static_cast<std::size_t>(chosen[static_cast<std::size_t>(i)])];
        digits |= grid.Candidates(cell);
        members.Add(cell);
      }
      if (DigitCount(digits) != size) return false;
      ExpertStep step;
      for (int cell : (grid.OpenCells() & kUnitSets[unit]).AndNot(members)) {
        for (Digits rest = grid.Candidates(cell) & digits; rest != 0; rest &= rest - 1) {
          step.removed.push_back(CandidateOf(cell, FirstDigit(rest)));
        }
      }
      if (step.removed.empty()) return false;
      DescribeSubset(step, technique, unit, digits, members);
      hints.Offer(std::move(step));
      return true;
    });
    if (found) return;
  }
}

namespace {

void FindHidden(const CandidateGrid& grid, int size, bool direct, HintCollector& hints) {
  const Technique technique =
      direct ? (size == 2 ? Technique::kDirectHiddenPair : Technique::kDirectHiddenTriple)
             : kHidden[size - 2];
  if (!hints.Wants(BaseValue(technique))) return;
  for (int unit = 0; unit < kUnitCount; ++unit) {
    std::array<int, 9> digits{};
    int count = 0;
    for (int digit = 1; digit <= 9; ++digit) {
      const int n = (grid.CellsWith(digit) & kUnitSets[unit]).Count();
      if (n >= 2 && n <= size) digits[static_cast<std::size_t>(count++)] = digit;
    }
    const bool found = ForEachChoice(count, size, [&](const std::array<int, 4>& chosen) {
      Digits subset = 0;
      CellSet places;
      for (int i = 0; i < size; ++i) {
        const int digit = digits[static_cast<std::size_t>(chosen[static_cast<std::size_t>(i)])];
        subset |= DigitBit(digit);
        places |= grid.CellsWith(digit) & kUnitSets[unit];
      }
      if (places.Count() != size) return false;
      ExpertStep step;
      for (int cell : places) {
        for (Digits rest = grid.Candidates(cell) & ~subset; rest != 0; rest &= rest - 1) {
          step.removed.push_back(CandidateOf(cell, FirstDigit(rest)));
        }
      }
      if (step.removed.empty()) return false;
      if (direct) {
        // Only a single in the subset's own unit makes it direct.
        const HiddenSingle single = HiddenSingleAfter(grid, step.removed, 1u << unit);
        if (single.cell < 0) return false;
        step.cell = single.cell + 1;
        step.digit = single.digit;
      }
      DescribeSubset(step, technique, unit, subset, places);
      hints.Offer(std::move(step));
      return true;
    });
    if (found) return;
  }
}

}  // namespace

void FindHiddenSubsets(const CandidateGrid& grid, int size, HintCollector& hints) {
  FindHidden(grid, size, false, hints);
}

void FindDirectHiddenSubsets(const CandidateGrid& grid, int size, HintCollector& hints) {
  FindHidden(grid, size, true, hints);
}

}  // namespace korvani::expert

// Korvani Sudoku. Licensed under the MIT licence.
#include <array>
#include <bit>
#include <vector>

#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

constexpr Technique kFishBySize[] = {Technique::kXWing, Technique::kSwordfish,
                                     Technique::kJellyfish};

// The cover lines (as a 9-bit mask of line numbers) that the places of a
// digit in one base line occupy.
int CoverMask(CellSet places, bool rows_are_base) {
  int mask = 0;
  for (int cell : places) mask |= 1 << (rows_are_base ? ColumnOf(cell) : RowOf(cell));
  return mask;
}

bool FindFishOn(const CandidateGrid& grid, int digit, int size, bool rows_are_base,
                HintCollector& hints) {
  const int base_first = rows_are_base ? RowUnit(0) : ColumnUnit(0);
  const int cover_first = rows_are_base ? ColumnUnit(0) : RowUnit(0);
  std::array<int, 9> lines{};
  std::array<int, 9> covers{};
  int count = 0;
  for (int line = 0; line < 9; ++line) {
    const CellSet places = grid.CellsWith(digit) & kUnitSets[base_first + line];
    const int n = places.Count();
    if (n < 2 || n > size) continue;
    lines[static_cast<std::size_t>(count)] = line;
    covers[static_cast<std::size_t>(count)] = CoverMask(places, rows_are_base);
    ++count;
  }
  if (count < size) return false;
  std::array<int, 4> chosen{};
  // Depth-first over choices of `size` base lines whose covers stay within
  // `size` lines.
  auto search = [&](auto&& self, int depth, int from, int cover_mask) -> bool {
    if (std::popcount(static_cast<unsigned>(cover_mask)) > size) return false;
    if (depth == size) {
      CellSet base;
      for (int i = 0; i < size; ++i) {
        base |= kUnitSets[base_first +
                          lines[static_cast<std::size_t>(chosen[static_cast<std::size_t>(i)])]];
      }
      CellSet cover;
      for (int line = 0; line < 9; ++line) {
        if ((cover_mask >> line) & 1) cover |= kUnitSets[cover_first + line];
      }
      const CellSet targets = (grid.CellsWith(digit) & cover).AndNot(base);
      if (targets.Empty()) return false;
      ExpertStep step;
      step.technique = kFishBySize[size - 2];
      step.value = BaseValue(step.technique);
      step.digit = digit;
      step.digits = DigitBit(digit);
      step.unit_kind = rows_are_base ? UnitKind::kRow : UnitKind::kColumn;
      for (int i = 0; i < size; ++i) {
        step.units.push_back(base_first +
                             lines[static_cast<std::size_t>(chosen[static_cast<std::size_t>(i)])]);
      }
      for (int line = 0; line < 9; ++line) {
        if ((cover_mask >> line) & 1) step.units.push_back(cover_first + line);
      }
      step.unit = step.units.front();
      step.cells = OneBased(grid.CellsWith(digit) & base & cover);
      for (int cell : targets) step.removed.push_back(CandidateOf(cell, digit));
      hints.Offer(std::move(step));
      return true;
    }
    for (int i = from; i < count; ++i) {
      chosen[static_cast<std::size_t>(depth)] = i;
      if (self(self, depth + 1, i + 1, cover_mask | covers[static_cast<std::size_t>(i)])) {
        return true;
      }
    }
    return false;
  };
  return search(search, 0, 0, 0);
}

}  // namespace

void FindFish(const CandidateGrid& grid, int size, HintCollector& hints) {
  if (!hints.Wants(BaseValue(kFishBySize[size - 2]))) return;
  for (int digit = 1; digit <= 9; ++digit) {
    if (FindFishOn(grid, digit, size, true, hints)) return;
    if (FindFishOn(grid, digit, size, false, hints)) return;
  }
}

}  // namespace korvani::expert

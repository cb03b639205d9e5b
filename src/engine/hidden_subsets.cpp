// Korvani Sudoku. Licensed under the MIT licence.
#include <bit>

#include "engine/solver.h"

namespace korvani {
namespace {

constexpr int kMaxSubset = 4;

// Where one digit can go in a unit: how many cells, and the first four.
struct DigitCells {
  int count;
  std::array<int, kMaxSubset + 1> cells;  // slots 1..4
};

}  // namespace

// A subset of n digits needs n digits that each have exactly n places in
// the unit. Counting places for all digits at once, one bit plane per
// binary digit of the count (counts above seven only need to be told from
// two to four), rules most units out before the slow search.
std::array<DigitMask, 5> Solver::HiddenSubsetCandidates(const Board::UnitCells& unit_cells) const {
  DigitMask ones = 0, twos = 0, fours = 0, eights = 0;
  for (int i = 0; i < board_.GridSize(); ++i) {
    const DigitMask m = board_.Mask(unit_cells[i]);
    const DigitMask carry1 = ones & m;
    ones ^= m;
    const DigitMask carry2 = twos & carry1;
    twos ^= carry1;
    eights |= fours & carry2;
    fours ^= carry2;
  }
  const DigitMask small = ~eights;
  std::array<DigitMask, 5> by_count{};
  by_count[2] = ~ones & twos & ~fours & small;
  by_count[3] = ones & twos & ~fours & small;
  by_count[4] = ~ones & ~twos & fours & small;
  // At least n digits of each count n, without a population count (a
  // library call on x86-64's baseline): drop n - 1 bits and see if any stay.
  for (int n = 2; n <= 4; ++n) {
    DigitMask& digits = by_count[static_cast<std::size_t>(n)];
    DigitMask rest = digits;
    for (int k = 1; k < n; ++k) rest &= rest - 1;
    if (rest == 0) digits = 0;
  }
  return by_count;
}

bool Solver::FindHiddenSubsets() {
  current_method_ = Method::kHiddenSubsets;
  bool result = false;
  // Columns first, then rows, then boxes.
  constexpr UnitKind kPasses[] = {UnitKind::kColumn, UnitKind::kRow, UnitKind::kBox};
  for (const UnitKind kind : kPasses) {
    const int first_unit = kind == UnitKind::kColumn ? Board::kColumnUnits
                           : kind == UnitKind::kRow  ? Board::kRowUnits
                                                     : Board::kBoxUnits;
    for (int unit = 0; unit < board_.GridSize(); ++unit) {
      if (Unchanged(subsets_clean_at_, first_unit + unit)) continue;
      const std::uint64_t clock_at_start = board_.ChangeClock();
      const std::array<DigitMask, 5> by_count = HiddenSubsetCandidates(board_.CellsOf(kind, unit));
      if ((by_count[2] | by_count[3] | by_count[4]) != 0 && ApplySubsets(kind, unit, by_count)) {
        result = true;
      }
      if (board_.ChangeClock() == clock_at_start) NoteClean(subsets_clean_at_, first_unit + unit);
    }
  }
  return result;
}

// Narrows every subset of `unit` whose cells still hold other digits; true
// when it narrowed any.
bool Solver::ApplySubsets(UnitKind kind, int unit, const std::array<DigitMask, 5>& by_count) {
  const Board::UnitCells& unit_cells = board_.CellsOf(kind, unit);
  const DigitMask wanted = by_count[2] | by_count[3] | by_count[4];
  // Only the entries of the wanted digits are ever read, so the tables
  // need no clearing beyond their counts.
  std::array<DigitCells, kMaxGridSize> digit_cells;
  // Groups of digits sharing a first cell: digits in ascending order.
  std::array<std::array<int, kMaxGridSize>, kMaxGridSize> groups;
  std::array<int, kMaxGridSize> group_sizes;
  bool result = false;
  for (DigitMask bits = wanted; bits != 0; bits &= bits - 1) {
    digit_cells[std::countr_zero(bits)].count = 0;
  }

  // Every cell takes part, decided ones included. Built once per unit,
  // before all three sizes, for the digits that can form a subset.
  for (int i = 0; i < board_.GridSize(); ++i) {
    for (DigitMask bits = board_.Mask(unit_cells[i]) & wanted; bits != 0; bits &= bits - 1) {
      DigitCells& dc = digit_cells[std::countr_zero(bits)];
      ++dc.count;
      dc.cells[dc.count] = unit_cells[i];
    }
  }

  for (int n = 2; n <= kMaxSubset; ++n) {
    int group_count = 0;
    for (DigitMask bits = by_count[static_cast<std::size_t>(n)]; bits != 0; bits &= bits - 1) {
      const int d = std::countr_zero(bits);
      int g = 0;
      while (g < group_count && digit_cells[groups[g][0]].cells[1] != digit_cells[d].cells[1]) {
        ++g;
      }
      if (g == group_count) group_sizes[group_count++] = 0;
      groups[g][group_sizes[g]++] = d;
    }

    for (int g = 0; g < group_count; ++g) {
      if (group_sizes[g] != n) continue;
      const DigitCells& first = digit_cells[groups[g][0]];
      bool same_cells = true;
      DigitMask subset = 0;
      for (int e = 0; e < n; ++e) {
        const DigitCells& other = digit_cells[groups[g][e]];
        subset |= DigitMask{1} << groups[g][e];
        for (int slot = 1; slot <= n; ++slot) {
          if (other.cells[slot] != first.cells[slot]) same_cells = false;
        }
      }
      if (!same_cells) continue;
      bool narrowed = true;
      for (int slot = 1; slot <= n; ++slot) {
        if (board_.Mask(first.cells[slot]) != subset) narrowed = false;
      }
      if (narrowed) continue;

      Step step{.kind = StepKind::kHiddenSubset,
                .method = Method::kHiddenSubsets,
                .unit_kind = kind,
                .unit = static_cast<std::int8_t>(unit),
                .cell = static_cast<std::int16_t>(first.cells[1]),
                .digits = subset,
                .left = subset};
      for (int slot = 1; slot <= n; ++slot) {
        step.cells[static_cast<std::size_t>(slot - 1)] =
            static_cast<std::int16_t>(first.cells[slot]);
      }
      Take(step);
      result = true;
      for (int slot = 1; slot <= n; ++slot) board_.SetMask(first.cells[slot], subset);
      // Noted after the change, unlike the other techniques.
      NoteMethod(Method::kHiddenSubsets);
    }
  }
  return result;
}

}  // namespace korvani

// Korvani Sudoku. Licensed under the MIT licence.
#include <bit>

#include "engine/engine.h"

namespace korvani {
namespace {

constexpr int kMaxSubset = 4;

// Where one digit can go in a unit: how many cells, and the first four.
struct DigitCells {
  int count = 0;
  std::array<int, kMaxSubset + 1> cells{};  // slots 1..4
};

}  // namespace

// A subset of n digits needs n digits that each have exactly n places in
// the unit. Counting places for all digits at once, one bit plane per
// binary digit of the count, rules most units out before the slow search.
bool Engine::MayHoldHiddenSubset(const UnitCells& unit_cells, int grid_size) const {
  DigitMask plane[5] = {0, 0, 0, 0, 0};
  for (int i = 0; i < grid_size; ++i) {
    DigitMask carry = candidates_[unit_cells[i]];
    for (DigitMask& bit : plane) {
      const DigitMask sum = bit ^ carry;
      carry &= bit;
      bit = sum;
    }
  }
  const DigitMask high = plane[3] | plane[4];
  const DigitMask two = ~plane[0] & plane[1] & ~plane[2] & ~high;
  const DigitMask three = plane[0] & plane[1] & ~plane[2] & ~high;
  const DigitMask four = ~plane[0] & ~plane[1] & plane[2] & ~high;
  return std::popcount(two) >= 2 || std::popcount(three) >= 3 || std::popcount(four) >= 4;
}

bool Engine::FindHiddenSubsets() {
  current_method_ = kMethodHiddenSubsets;
  bool result = false;
  std::array<DigitCells, kMaxGridSize> digit_cells{};
  // Groups of digits sharing a first cell: digits in ascending order.
  std::array<std::array<int, kMaxGridSize>, kMaxGridSize> groups{};
  std::array<int, kMaxGridSize> group_sizes{};
  std::string sentence;

  // Columns first, then rows, then boxes.
  for (int pass = 0; pass < 3; ++pass) {
    for (int unit = 0; unit < grid_size_; ++unit) {
      const UnitCells& unit_cells = pass == 0   ? column_cells_[unit]
                                    : pass == 1 ? row_cells_[unit]
                                                : box_cells_[unit];
      if (!MayHoldHiddenSubset(unit_cells, grid_size_)) continue;
      // Every cell takes part, decided ones included. Built once per unit,
      // before all three sizes.
      for (int d = 0; d < grid_size_; ++d) digit_cells[d].count = 0;
      for (int i = 0; i < grid_size_; ++i) {
        for (DigitMask bits = candidates_[unit_cells[i]]; bits != 0; bits &= bits - 1) {
          DigitCells& dc = digit_cells[std::countr_zero(bits)];
          ++dc.count;
          if (dc.count <= kMaxSubset) dc.cells[dc.count] = unit_cells[i];
        }
      }

      for (int n = 2; n <= kMaxSubset; ++n) {
        int group_count = 0;
        for (int d = 0; d < grid_size_; ++d) {
          if (digit_cells[d].count != n) continue;
          int g = 0;
          while (g < group_count && digit_cells[groups[g][0]].cells[1] != digit_cells[d].cells[1]) ++g;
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
            if (candidates_[first.cells[slot]] != subset) narrowed = false;
          }
          if (narrowed) continue;

          if (log_text_enabled_) {
            sentence = "The values ";
            for (int e = 0; e < n; ++e) {
              if (e > 0) sentence += " and ";
              sentence.push_back(kAllDigits[groups[g][e]]);
            }
            sentence += " are set to field [";
            for (int e = 0; e < n; ++e) {
              if (e > 0) sentence += " and [";
              AppendCellLabel(sentence, first.cells[e + 1]);
              sentence += "]";
            }
          }
          LogStep(kMethodHiddenSubsets, '\0', 1, sentence);
          result = true;
          for (int slot = 1; slot <= n; ++slot) candidates_[first.cells[slot]] = subset;
          // Noted after the change, unlike the other techniques.
          NoteMethod(kMethodHiddenSubsets);
        }
      }
    }
  }
  return result;
}

}  // namespace korvani

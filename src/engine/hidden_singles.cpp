// Korvani Sudoku. Licensed under the MIT licence.
#include <bit>

#include "engine/solver.h"

namespace korvani {

bool Solver::FindHiddenSingles() {
  current_method_ = Method::kHiddenSingles;
  bool result = false;
  const int grid_size = board_.GridSize();

  // Boxes first, then rows, then columns.
  constexpr UnitKind kPasses[] = {UnitKind::kBox, UnitKind::kRow, UnitKind::kColumn};
  for (const UnitKind kind : kPasses) {
    const int first_unit = kind == UnitKind::kBox   ? Board::kBoxUnits
                           : kind == UnitKind::kRow ? Board::kRowUnits
                                                    : Board::kColumnUnits;
    for (int unit = 0; unit < grid_size; ++unit) {
      if (Unchanged(singles_clean_at_, first_unit + unit)) continue;
      const Board::UnitCells& unit_cells = board_.CellsOf(kind, unit);

      // Scan the unit again after every find, until a scan finds nothing.
      bool found = true;
      while (found) {
        found = false;
        DigitMask once = 0, twice = 0;
        for (int i = 0; i < grid_size; ++i) {
          const DigitMask m = board_.Mask(unit_cells[i]);
          if (!HasSeveral(m)) continue;
          twice |= once & m;
          once |= m;
        }
        const DigitMask singles = once & ~twice;
        if (singles == 0) {
          NoteClean(singles_clean_at_, first_unit + unit);
          break;
        }
        // The one open cell of the unit holding each single digit, taken
        // from the same tally.
        std::array<int, kMaxGridSize> last_cell{};
        for (int i = 0; i < grid_size; ++i) {
          const DigitMask m = board_.Mask(unit_cells[i]);
          if (!HasSeveral(m)) continue;
          for (DigitMask bits = m & singles; bits != 0; bits &= bits - 1) {
            last_cell[std::countr_zero(bits)] = unit_cells[i];
          }
        }
        // Every single of this scan comes from the tally taken above, even
        // when an earlier placement of the scan has changed its cell since.
        for (DigitMask left = singles; left != 0; left &= left - 1) {
          const DigitMask digit = LowestDigit(left);
          const int cell = last_cell[std::countr_zero(left)];
          NoteMethod(Method::kHiddenSingles);
          Take({.kind = StepKind::kHiddenSingle,
                .method = Method::kHiddenSingles,
                .unit_kind = kind,
                .unit = static_cast<std::int8_t>(unit),
                .cell = static_cast<std::int16_t>(cell),
                .digits = digit,
                .left = digit});
          result = true;
          if (HintStop()) return result;
          board_.SetMask(cell, digit);
          PlaceCell(cell);
          found = true;
        }
      }
    }
  }
  return result;
}

}  // namespace korvani

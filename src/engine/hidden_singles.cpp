// Korvani Sudoku. Licensed under the MIT licence.
#include <bit>

#include "engine/engine.h"

namespace korvani {

bool Engine::FindHiddenSingles() {
  current_method_ = kMethodHiddenSingles;
  bool result = false;
  std::string box_label;

  // Boxes first, then rows, then columns.
  for (int pass = 0; pass < 3; ++pass) {
    const char kind = pass == 0 ? 'B' : pass == 1 ? 'R' : 'C';
    const auto& units = pass == 0 ? box_cells_ : pass == 1 ? row_cells_ : column_cells_;
    const int first_unit = pass == 0 ? kBoxUnits : pass == 1 ? kRowUnits : kColumnUnits;
    for (int unit = 0; unit < grid_size_; ++unit) {
      if (Unchanged(singles_clean_at_, first_unit + unit)) continue;
      const UnitCells& unit_cells = units[unit];
      // The box's name is only read by the explanation text.
      box_label.clear();
      if (pass == 0 && log_text_enabled_) AppendCellLabel(box_label, unit_cells[0]);
      const std::string_view block = pass == 0 ? std::string_view(box_label) : std::string_view();

      // Scan the unit again after every find, until a scan finds nothing.
      bool found = true;
      while (found) {
        found = false;
        DigitMask once = 0, twice = 0;
        for (int i = 0; i < grid_size_; ++i) {
          const DigitMask m = candidates_[unit_cells[i]];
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
        for (int i = 0; i < grid_size_; ++i) {
          const DigitMask m = candidates_[unit_cells[i]];
          if (!HasSeveral(m)) continue;
          for (DigitMask bits = m & singles; bits != 0; bits &= bits - 1) {
            last_cell[std::countr_zero(bits)] = unit_cells[i];
          }
        }
        // Every single of this scan comes from the tally taken above, even
        // when an earlier placement of the scan has changed its cell since.
        for (DigitMask left = singles; left != 0; left &= left - 1) {
          const int d = std::countr_zero(left);
          const int cell = last_cell[d];
          const char digit = kAllDigits[d];
          NoteMethod(kMethodHiddenSingles);
          LogStep(kMethodHiddenSingles, kind, cell, std::string_view(&digit, 1), block);
          result = true;
          if (hint_stop_) return result;
          candidates_[cell] = DigitMask{1} << d;
          Touch(cell);
          PlaceCell(cell);
          found = true;
        }
      }
    }
  }
  return result;
}

}  // namespace korvani

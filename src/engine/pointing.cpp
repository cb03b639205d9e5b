// Korvani Sudoku. Licensed under the MIT licence.
#include <bit>

#include "engine/engine.h"

namespace korvani {

bool Engine::ReducePointing() {
  current_method_ = kMethodPointing;
  bool result = false;
  // Per digit, the rows and the columns (bit per 0-based index) where it is
  // a candidate of an open cell of the box. Built once per box.
  std::array<DigitMask, kMaxGridSize> box_rows{};
  std::array<DigitMask, kMaxGridSize> box_cols{};
  std::string line_name;

  for (int box = 0; box < grid_size_; ++box) {
    box_rows.fill(0);
    box_cols.fill(0);
    for (int i = 0; i < grid_size_; ++i) {
      const int cell = unit_table_[1][box * kMaxGridSize + i];
      const DigitMask m = candidates_[cell];
      if (!HasSeveral(m)) continue;
      for (DigitMask bits = m; bits != 0; bits &= bits - 1) {
        const int d = std::countr_zero(bits);
        box_rows[d] |= DigitMask{1} << RowOf(cell);
        box_cols[d] |= DigitMask{1} << ColumnOf(cell);
      }
    }
    const int top_left = unit_table_[1][box * kMaxGridSize];
    const int band = box / box_size_;
    const int stack = box % box_size_;

    for (int part = 0; part < 2; ++part) {
      const bool rows = part == 0;
      const auto& lines = rows ? box_rows : box_cols;
      for (int d = 0; d < grid_size_; ++d) {
        if (!IsSingle(lines[d])) continue;
        const int line = std::countr_zero(lines[d]);
        line_name = rows ? std::string(1, static_cast<char>('A' + line)) : std::to_string(line + 1);
        const DigitMask digit = DigitMask{1} << d;
        const char digit_char = kAllDigits[d];
        const std::string_view digit_text(&digit_char, 1);
        bool logged = false;
        for (int k = 0; k < grid_size_; ++k) {
          if (k / box_size_ == (rows ? stack : band)) continue;
          const int cell = rows ? CellAt(line, k) : CellAt(k, line);
          const DigitMask m = candidates_[cell];
          if (!HasSeveral(m) || (m & digit) == 0) continue;
          NoteMethod(kMethodPointing);
          if (!logged) {
            LogStep(kMethodPointing, rows ? 'R' : 'C', top_left, digit_text, line_name);
            result = true;
            logged = true;
          }
          candidates_[cell] &= ~digit;
          LogStep(kMethodPointing, '\0', cell, digit_text);
          if (IsSingle(candidates_[cell])) {
            if (hint_stop_) return result;
            PlaceCell(cell);
          }
        }
      }
    }
  }
  return result;
}

}  // namespace korvani

// Korvani Sudoku. Licensed under the MIT licence.
#include <bit>

#include "engine/engine.h"

namespace korvani {

bool Engine::ReduceBoxLine() {
  current_method_ = kMethodBoxLine;
  bool result = false;
  // line_boxes[d]: the box positions along the line (bit p for position p)
  // where digit d is still a candidate of an open cell. Built once per line:
  // the removals of the line are judged on the table as it was.
  std::array<DigitMask, kMaxGridSize> line_boxes{};
  std::string line_name;

  for (int pass = 0; pass < 2; ++pass) {
    const bool rows = pass == 0;
    for (int line = 0; line < grid_size_; ++line) {
      line_boxes.fill(0);
      for (int i = 0; i < grid_size_; ++i) {
        const int cell = rows ? CellAt(line, i) : CellAt(i, line);
        const DigitMask m = candidates_[cell];
        if (!HasSeveral(m)) continue;
        for (DigitMask bits = m; bits != 0; bits &= bits - 1) {
          line_boxes[std::countr_zero(bits)] |= DigitMask{1} << (i / box_size_);
        }
      }
      line_name = rows ? std::string(1, static_cast<char>('A' + line)) : std::to_string(line + 1);

      for (int d = 0; d < grid_size_; ++d) {
        if (!IsSingle(line_boxes[d])) continue;
        const int p = std::countr_zero(line_boxes[d]);
        const int box = rows ? (line / box_size_) * box_size_ + p : p * box_size_ + line / box_size_;
        const DigitMask digit = DigitMask{1} << d;
        const char digit_char = kAllDigits[d];
        const std::string_view digit_text(&digit_char, 1);
        bool logged = false;
        for (int i = 0; i < grid_size_; ++i) {
          const int m = unit_table_[1][box * kMaxGridSize + i];
          if ((rows ? RowOf(m) : ColumnOf(m)) == line) continue;
          // Any cell holding the digit loses it, decided or not.
          if ((candidates_[m] & digit) == 0) continue;
          NoteMethod(kMethodBoxLine);
          if (!logged) {
            LogStep(kMethodBoxLine, rows ? 'R' : 'C', unit_table_[1][box * kMaxGridSize],
                    digit_text, line_name);
            result = true;
            logged = true;
          }
          candidates_[m] &= ~digit;
          if (IsSingle(candidates_[m])) {
            LogStep(kMethodBoxLine, '\0', m, digit_text);
            if (hint_stop_) return result;
            PlaceCell(m);
          }
        }
      }
    }
  }
  return result;
}

}  // namespace korvani

// Korvani Sudoku. Licensed under the MIT licence.
#include <bit>

#include "engine/solver.h"

namespace korvani {

bool Solver::ReduceBoxLine() {
  current_method_ = Method::kBoxLine;
  bool result = false;
  const int grid_size = board_.GridSize();
  const int box_size = board_.BoxSize();
  // segments[p]: the digits still a candidate of an open cell in the part
  // of the line that crosses box position p. Built once per line: the
  // removals of the line are judged on the table as it was.
  std::array<DigitMask, kMaxGridSize> segments{};

  for (int pass = 0; pass < 2; ++pass) {
    const bool rows = pass == 0;
    const UnitKind line_kind = rows ? UnitKind::kRow : UnitKind::kColumn;
    const int line_units = rows ? Board::kRowUnits : Board::kColumnUnits;
    for (int line = 0; line < grid_size; ++line) {
      auto box_at = [&](int p) {
        return rows ? (line / box_size) * box_size + p : p * box_size + line / box_size;
      };
      // The line's cells and those of the boxes it crosses decide its finds.
      bool unchanged = Unchanged(box_line_clean_at_, line_units + line);
      for (int p = 0; p < box_size && unchanged; ++p) {
        unchanged = board_.UnitChangedAt(Board::kBoxUnits + box_at(p)) <
                    box_line_clean_at_[line_units + line];
      }
      if (unchanged) continue;
      const std::uint64_t clock_at_start = board_.ChangeClock();
      const Board::UnitCells& line_cells = board_.CellsOf(line_kind, line);
      // Digits met in exactly one segment: those confined to one box.
      DigitMask once = 0, twice = 0;
      for (int p = 0; p < box_size; ++p) {
        DigitMask segment = 0;
        for (int k = 0; k < box_size; ++k) {
          const DigitMask m = board_.Mask(line_cells[p * box_size + k]);
          if (HasSeveral(m)) segment |= m;
        }
        segments[p] = segment;
        twice |= once & segment;
        once |= segment;
      }
      // Per box along the line: the digits of its cells off the line, taken
      // when first needed. Candidates only shrink during the call, so a
      // digit missing there has nothing to remove.
      std::array<DigitMask, kMaxGridSize> off_line{};
      DigitMask off_line_known = 0;
      auto on_line = [&](int cell) {
        return (rows ? board_.RowOf(cell) : board_.ColumnOf(cell)) == line;
      };

      for (DigitMask confined = once & ~twice; confined != 0; confined &= confined - 1) {
        const DigitMask digit = LowestDigit(confined);
        int p = 0;
        while ((segments[p] & digit) == 0) ++p;
        const int box = box_at(p);
        const Board::UnitCells& cells = board_.BoxCells(box);
        if ((off_line_known & (DigitMask{1} << p)) == 0) {
          off_line_known |= DigitMask{1} << p;
          DigitMask seen = 0;
          for (int i = 0; i < grid_size; ++i) {
            if (!on_line(cells[i])) seen |= board_.Mask(cells[i]);
          }
          off_line[p] = seen;
        }
        if ((off_line[p] & digit) == 0) continue;
        bool logged = false;
        for (int i = 0; i < grid_size; ++i) {
          const int m = cells[i];
          // Any cell holding the digit loses it, decided or not.
          if (on_line(m) || (board_.Mask(m) & digit) == 0) continue;
          NoteMethod(Method::kBoxLine);
          if (!logged) {
            Take({.kind = StepKind::kBoxLineClaim,
                  .method = Method::kBoxLine,
                  .unit_kind = line_kind,
                  .unit = static_cast<std::int8_t>(line),
                  .cell = static_cast<std::int16_t>(cells[0]),
                  .digits = digit});
            result = true;
            logged = true;
          }
          board_.RemoveDigits(m, digit);
          const DigitMask left = board_.Mask(m);
          // Only a removal that leaves one candidate is written.
          Take({.kind = IsSingle(left) ? StepKind::kRemoval : StepKind::kQuietRemoval,
                .method = Method::kBoxLine,
                .unit_kind = UnitKind::kBox,
                .unit = static_cast<std::int8_t>(box),
                .cell = static_cast<std::int16_t>(m),
                .digits = digit,
                .left = left});
          if (IsSingle(left)) {
            if (HintStop()) return result;
            PlaceCell(m);
          }
        }
      }
      if (board_.ChangeClock() == clock_at_start) NoteClean(box_line_clean_at_, line_units + line);
    }
  }
  return result;
}

}  // namespace korvani

// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/solver.h"

namespace korvani {

// True when any candidate was removed; a hint stop also returns true.
bool Solver::FindNakedPairs() {
  current_method_ = Method::kNakedPairs;
  bool result = false;
  const int grid_size = board_.GridSize();

  // Rows, then columns, then boxes.
  constexpr UnitKind kPasses[] = {UnitKind::kRow, UnitKind::kColumn, UnitKind::kBox};
  for (const UnitKind kind : kPasses) {
    const int first_unit = kind == UnitKind::kRow      ? Board::kRowUnits
                           : kind == UnitKind::kColumn ? Board::kColumnUnits
                                                       : Board::kBoxUnits;
    for (int unit = 0; unit < grid_size; ++unit) {
      // Skips a unit noted clean at a change clock the board still has.
      if (Unchanged(pairs_clean_at_, first_unit + unit)) continue;
      // If nothing in the unit changed during its scan, the unit is noted clean so later calls
      // pass it by.
      const std::uint64_t clock_at_start = board_.ChangeClock();
      const Board::UnitCells& unit_cells = board_.CellsOf(kind, unit);
      for (int j = 0; j + 1 < grid_size; ++j) {
        // The pair is read once at j and used for every comparison there.
        const DigitMask pair = board_.Mask(unit_cells[j]);
        if (!IsPair(pair)) continue;
        for (int k = j + 1; k < grid_size; ++k) {
          // Only a cell with exactly the same two candidates completes the pair.
          if (board_.Mask(unit_cells[k]) != pair) continue;
          // Splits the pair into its two one-bit masks: 0b0110 gives 0b0010 (the lowest bit) and
          // 0b0100 (the pair with its lowest bit cleared).
          const DigitMask pair_digits[2] = {LowestDigit(pair), pair & (pair - 1)};
          // The pair's finding step is taken once, before its first removal, and only when some
          // removal follows.
          bool logged = false;
          for (int l = 0; l < grid_size; ++l) {
            if (l == j || l == k) continue;
            const int x = unit_cells[l];
            for (const DigitMask digit : pair_digits) {
              // Any cell holding the digit loses it, decided or not.
              if ((board_.Mask(x) & digit) == 0) continue;
              NoteMethod(Method::kNakedPairs);
              if (!logged) {
                Take({.kind = StepKind::kNakedPair,
                      .method = Method::kNakedPairs,
                      .unit_kind = kind,
                      .unit = static_cast<std::int8_t>(unit),
                      .digits = pair,
                      .cells = {unit_cells[j], unit_cells[k]}});
                logged = true;
              }
              board_.RemoveDigits(x, digit);
              result = true;
              // The removal step records what the cell has left after the removal.
              const DigitMask left = board_.Mask(x);
              Take({.kind = StepKind::kRemoval,
                    .method = Method::kNakedPairs,
                    .unit_kind = kind,
                    .unit = static_cast<std::int8_t>(unit),
                    .cell = static_cast<std::int16_t>(x),
                    .digits = digit,
                    .left = left});
              // A cell narrowed to one digit is placed at once; when HintStop ends the search
              // first, the removal is already logged but the cell is not yet placed.
              if (IsSingle(left)) {
                if (HintStop()) return true;
                PlaceCell(x);
              }
            }
          }
        }
      }
      if (board_.ChangeClock() == clock_at_start) NoteClean(pairs_clean_at_, first_unit + unit);
    }
  }
  return result;
}

}  // namespace korvani

// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/solver.h"

namespace korvani {

bool Solver::ResolveDeadlyRectangles() {
  current_method_ = Method::kDeadlyRectangles;
  bool result = false;
  const int grid_size = board_.GridSize();
  const int box_size = board_.BoxSize();

  // The column pass is the row pass on the transposed grid: `at(r, c)`
  // names the cell at line r, position c of the pass.
  for (int pass = 0; pass < 2; ++pass) {
    const bool rows = pass == 0;
    auto at = [&](int r, int c) {
      return static_cast<std::int16_t>(rows ? board_.CellAt(r, c) : board_.CellAt(c, r));
    };
    for (int r = 0; r < grid_size; ++r) {
      const int below = box_size - (r + 1) % box_size;
      if ((r + 1) % box_size == 0) continue;  // a band's last line starts none
      for (int c = 0; c + 1 < grid_size; ++c) {
        const int a = at(r, c);
        if (!IsPair(board_.Mask(a))) continue;
        // Every comparison reads the corner as it stands now: once it has
        // been cut and placed it matches no pair any more.
        for (int k = 1; k <= grid_size - 1 - c; ++k) {
          if (board_.Mask(at(r, c + k)) != board_.Mask(a)) continue;
          for (int l = 1; l <= below; ++l) {
            const DigitMask pair = board_.Mask(a);
            if (board_.Mask(at(r + l, c)) != pair || board_.Mask(at(r + l, c + k)) != pair) {
              continue;
            }
            NoteMethod(Method::kDeadlyRectangles);
            Take({.kind = StepKind::kDeadlyRectangle,
                  .method = Method::kDeadlyRectangles,
                  .cell = static_cast<std::int16_t>(a),
                  .digits = pair,
                  .left = LowestDigit(pair),
                  .cells = {at(r, c), at(r, c + k), at(r + l, c), at(r + l, c + k)}});
            board_.SetMask(a, LowestDigit(pair));
            result = true;
            if (HintStop()) return true;
            PlaceCell(a);
          }
        }
      }
    }
  }
  return result;
}

}  // namespace korvani

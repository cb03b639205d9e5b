// Korvani Sudoku. Licensed under the MIT licence.
#include <bit>

#include "engine/engine.h"

namespace korvani {

bool Engine::ResolveDeadlyRectangles() {
  current_method_ = kMethodDeadlyRectangles;
  bool result = false;
  std::string from;
  std::string to;

  // The column pass is the row pass on the transposed grid: `at(r, c)`
  // names the cell at line r, position c of the pass.
  for (int pass = 0; pass < 2; ++pass) {
    const bool rows = pass == 0;
    auto at = [&](int r, int c) { return rows ? CellAt(r, c) : CellAt(c, r); };
    for (int r = 0; r < grid_size_; ++r) {
      const int below = box_size_ - (r + 1) % box_size_;
      if ((r + 1) % box_size_ == 0) continue;  // a band's last line starts none
      for (int c = 0; c + 1 < grid_size_; ++c) {
        const int a = at(r, c);
        if (!IsPair(candidates_[a])) continue;
        // Every comparison reads the corner as it stands now: once it has
        // been cut and placed it matches no pair any more.
        for (int k = 1; k <= grid_size_ - 1 - c; ++k) {
          if (candidates_[at(r, c + k)] != candidates_[a]) continue;
          for (int l = 1; l <= below; ++l) {
            if (candidates_[at(r + l, c)] != candidates_[a] ||
                candidates_[at(r + l, c + k)] != candidates_[a]) {
              continue;
            }
            NoteMethod(kMethodDeadlyRectangles);
            from.clear();
            to.clear();
            if (log_text_enabled_) {
              AppendCellLabel(from, a);
              AppendCellLabel(to, at(r + l, c + k));
            }
            LogStep(kMethodDeadlyRectangles, '\0', 1, from, to);
            candidates_[a] &= ~candidates_[a] + 1;
            Touch(a);
            result = true;
            if (hint_stop_) return true;
            PlaceCell(a);
          }
        }
      }
    }
  }
  return result;
}

}  // namespace korvani

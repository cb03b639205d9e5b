// Korvani Sudoku. Licensed under the MIT licence.
// Unique rectangles and loops: cells that all hold the digits a and b, two
// of them in every row, column and box they touch, would let a and b swap
// between them; a puzzle with one solution cannot end that way, so the
// cells with other digits keep one of those.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/expert/techniques.h"
#include "engine/expert/unique_loop_types.h"

namespace korvani::expert {
namespace {

// The units of a cell in the order the loop search walks them: box, row,
// column.
int UnitOfType(int type, int cell) {
  return type == 0   ? BoxUnit(BoxOf(cell))
         : type == 1 ? RowUnit(RowOf(cell))
                     : ColumnUnit(ColumnOf(cell));
}

class LoopSearch {
 public:
  LoopSearch(const CandidateGrid& grid, int a, int b) : grid_(grid), a_(a), b_(b) {}

  // Every loop through `start` (a cell holding just a and b), each as the
  // cells in the order walked, found from every direction.
  std::vector<std::vector<int>> From(int start) {
    loops_.clear();
    path_.clear();
    Walk(start, 2, 0, -1);
    return std::move(loops_);
  }

 private:
  void Walk(int cell, int allowed_extra, Digits extras, int last_type) {
    path_.push_back(cell);
    for (int type = 0; type < 3; ++type) {
      if (type == last_type) continue;
      for (int next : kUnitCells[UnitOfType(type, cell)]) {
        if (next == path_.front() && path_.size() >= 4) {
          loops_.push_back(path_);
          continue;
        }
        if (std::find(path_.begin(), path_.end(), next) != path_.end()) continue;
        const Digits candidates = grid_.Candidates(next);
        if (!grid_.Has(next, a_) || !grid_.Has(next, b_)) continue;
        const Digits more = extras | (candidates & ~DigitBit(a_) & ~DigitBit(b_));
        const int count = DigitCount(candidates);
        // A cell with digits beyond a and b joins while fewer than two such
        // cells are in, or when all of them share one extra digit.
        if (count == 2 || DigitCount(more) == 1 || allowed_extra > 0) {
          Walk(next, allowed_extra - (count > 2 ? 1 : 0), more, type);
        }
      }
    }
    path_.pop_back();
  }

  const CandidateGrid& grid_;
  int a_;
  int b_;
  std::vector<int> path_;
  std::vector<std::vector<int>> loops_;
};

// Each unit the loop touches holds two of its cells, one at an even and
// one at an odd place of the walk.
bool IsDeadly(const std::vector<int>& loop) {
  std::vector<int> even;
  std::vector<int> odd;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    std::vector<int>& seen = i % 2 == 0 ? even : odd;
    for (int type = 0; type < 3; ++type) {
      const int unit = UnitOfType(type, loop[i]);
      if (std::find(seen.begin(), seen.end(), unit) != seen.end()) return false;
      seen.push_back(unit);
    }
  }
  std::sort(even.begin(), even.end());
  std::sort(odd.begin(), odd.end());
  return even == odd;
}

}  // namespace

StepFound FindUniqueLoop(const CandidateGrid& grid, const RuleContext& context) {
  if (!context.unique_solution) return std::nullopt;
  std::vector<LoopFinding> found;
  for (int cell : grid.OpenCells()) {
    const Digits pair = grid.Candidates(cell);
    if (DigitCount(pair) != 2) continue;
    const int a = FirstDigit(pair);
    const int b = FirstDigit(static_cast<Digits>(pair & ~DigitBit(a)));
    LoopSearch search(grid, a, b);
    for (const std::vector<int>& loop : search.From(cell)) {
      if (IsDeadly(loop)) AddLoopFindings(grid, loop, a, b, found);
    }
  }
  if (found.empty()) return std::nullopt;
  const auto best =
      std::min_element(found.begin(), found.end(), [](const LoopFinding& x, const LoopFinding& y) {
        if (x.difficulty != y.difficulty) return x.difficulty < y.difficulty;
        return x.type < y.type;
      });
  return std::move(best->step);
}

}  // namespace korvani::expert

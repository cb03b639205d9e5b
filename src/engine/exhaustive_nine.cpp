// Korvani Sudoku. Licensed under the MIT licence.
// The complete search for 9x9 grids, on the rules of
// exhaustive_nine_propagation.h. It branches on the configurations of one
// digit in one band or stack rather than on the candidates of a cell: the
// chute with the fewest configurations over all its digits, and in it the
// digit with the fewest (two when there is such a digit).
#include "engine/exhaustive_nine.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/exhaustive_nine_propagation.h"

namespace korvani {
namespace {

using nine::Bits;
using nine::ChuteLanes;
using nine::kAllBand;
using nine::kTables;
using nine::State;

// A choice to branch on: the configurations left to `digit` in `chute`
// (0-2: a band, 3-5: a stack).
struct Branch {
  int chute = 0;
  int digit = 0;
  unsigned untried = 0;  // bit c: configuration c is still to try
};

struct Frame {
  State state;
  Branch branch;
};

class NineSearch : private nine::Propagation {
 public:
  NineSearch(int limit, std::int64_t node_limit) : limit_(limit), node_limit_(node_limit) {}

  ExhaustiveResult Run(std::string_view grid) {
    ExhaustiveResult result;
    State start;
    const Givens givens = PlaceGivens(grid, start);
    if (givens == Givens::kBadGrid) result.status = ExhaustiveStatus::kBadGrid;
    if (givens != Givens::kPlaced || !Propagate(start)) return result;
    if (Solved(start)) {
      Record(start, result);
      return result;
    }
    Explore(start, result);
    return result;
  }

  // Whether `grid` is solved by its givens and the naked singles they
  // leave, again and again.
  bool SolvedByNakedSingles(std::string_view grid) {
    State state;
    return PlaceGivens(grid, state) == Givens::kPlaced && PlaceNakedSingles(state) && Solved(state);
  }

 private:
  enum class Givens { kPlaced, kClash, kBadGrid };

  // A fresh state with the givens of `grid` placed, nothing propagated.
  Givens PlaceGivens(std::string_view grid, State& start) {
    for (auto& band : start.pos) band.fill(kAllBand);
    start.open.fill(kAllBand);
    start.segments.fill(ChuteLanes{} + nine::kAllSegments);
    MarkAll();
    bool clash = false;
    for (int cell = 0; cell < 81; ++cell) {
      const char ch = grid[static_cast<std::size_t>(cell)];
      if (ch == '0' || ch == '.') continue;
      if (ch < '1' || ch > '9') return Givens::kBadGrid;
      // A clash settles the answer, but a bad character later on still
      // makes the grid unreadable.
      if (!clash && !Place(start, ch - '1', cell / 27, cell % 27)) clash = true;
    }
    return clash ? Givens::kClash : Givens::kPlaced;
  }

  static bool Solved(const State& s) { return (s.open[0] | s.open[1] | s.open[2]) == 0; }

  // The branch of a propagated, unsolved state; none (no configuration to
  // try) when every chute is settled, which only a contradiction the rules
  // did not see can leave.
  static Branch ChooseBranch(const State& s) {
    // Configurations per chute and digit, counted in all chutes at once.
    std::array<ChuteLanes, 9> counts;
    ChuteLanes totals{};
    for (int d = 0; d < 9; ++d) {
      const ChuteLanes sg = s.segments[d];
      ChuteLanes count{};
      // A lane of a comparison is all ones where it holds: -1 each time.
      for (const std::uint16_t used : kTables.used) count -= (sg & used) == used;
      counts[d] = count;
      totals += count;
    }
    // A settled chute has one configuration per digit: nine in all.
    Branch branch;
    int best_total = 6 * 9 + 1;
    for (int chute = 0; chute < nine::kChutes; ++chute) {
      const int total = totals[chute];
      if (total > 9 && total < best_total) {
        best_total = total;
        branch.chute = chute;
      }
    }
    if (best_total > 6 * 9) return branch;
    int best = 7;
    for (int d = 0; d < 9 && best > 2; ++d) {
      const int count = counts[d][branch.chute];
      if (count >= 2 && count < best) {
        best = count;
        branch.digit = d;
      }
    }
    const unsigned sg = s.segments[branch.digit][branch.chute];
    for (int c = 0; c < 6; ++c) {
      if ((sg & kTables.used[c]) == kTables.used[c]) branch.untried |= 1U << c;
    }
    return branch;
  }

  // Keeps the digit of `branch` to its configuration `configuration`.
  void Apply(State& s, const Branch& branch, int configuration) {
    const unsigned used = kTables.used[configuration];
    const int d = branch.digit;
    if (branch.chute < 3) {
      Remove(s, branch.chute, d, ~kTables.band_cells[used] & kAllBand);
      return;
    }
    const int stack = branch.chute - 3;
    for (int band = 0; band < 3; ++band) {
      Bits columns = 0;
      for (int k = 0; k < 3; ++k) {
        if (((used >> (3 * k + band)) & 1) == 0) columns |= Bits{1} << (3 * stack + k);
      }
      Remove(s, band, d, nine::ColumnCells(columns));
    }
  }

  // Counts a solution; returns true when the search should stop.
  bool Record(const State& s, ExhaustiveResult& result) const {
    if (result.solutions == 0) {
      result.solution.assign(81, '0');
      for (int d = 0; d < 9; ++d) {
        for (int band = 0; band < 3; ++band) {
          for (Bits m = s.pos[band][d]; m != 0; m &= m - 1) {
            result.solution[static_cast<std::size_t>(27 * band + std::countr_zero(m))] =
                static_cast<char>('1' + d);
          }
        }
      }
    }
    ++result.solutions;
    return result.solutions >= limit_;
  }

  // Depth-first with an explicit stack; the last alternative of a branch
  // is tried in the frame's own state.
  void Explore(const State& start, ExhaustiveResult& result) {
    std::vector<Frame> stack;
    stack.reserve(40);
    const Branch first = ChooseBranch(start);
    if (first.untried == 0) return;
    stack.push_back({start, first});
    while (!stack.empty()) {
      if (node_limit_ > 0 && result.nodes >= node_limit_) {
        result.status = ExhaustiveStatus::kNodeLimit;
        return;
      }
      ++result.nodes;
      Frame& top = stack.back();
      const int pick = std::countr_zero(top.branch.untried);
      top.branch.untried &= top.branch.untried - 1;
      const bool last = top.branch.untried == 0;
      State* state = &top.state;
      State next;
      if (!last) {
        next = top.state;
        state = &next;
      }
      MarkNone();
      Apply(*state, top.branch, pick);
      if (!Propagate(*state)) {
        if (last) stack.pop_back();
        continue;
      }
      if (Solved(*state)) {
        if (Record(*state, result)) return;
        if (last) stack.pop_back();
        continue;
      }
      const Branch child = ChooseBranch(*state);
      if (child.untried == 0) {
        if (last) stack.pop_back();
      } else if (last) {
        top.branch = child;  // the state is already the frame's own
      } else {
        stack.push_back({*state, child});
      }
    }
  }

  int limit_;
  std::int64_t node_limit_;
};

}  // namespace

ExhaustiveResult SolveNine(std::string_view grid, int limit, std::int64_t node_limit) {
  return NineSearch(limit, node_limit).Run(grid);
}

bool SolvedByNakedSinglesNine(std::string_view grid) {
  return NineSearch(1, 0).SolvedByNakedSingles(grid);
}

}  // namespace korvani

// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/exhaustive_solver.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/exhaustive_nine.h"
#include "engine/exhaustive_propagation.h"

namespace korvani {
namespace {

using exhaustive::CountDigits;
using exhaustive::Geometry;
using exhaustive::kDigits;
using exhaustive::kGeometry;
using exhaustive::Mask;
using exhaustive::Propagation;

template <int B>
class Search : private Propagation<B> {
 public:
  using G = Geometry<B>;
  using Propagation<B>::Assign;
  using Propagation<B>::Propagate;

  Search(int limit, std::int64_t node_limit) : limit_(limit), node_limit_(node_limit) {}

  ExhaustiveResult Run(std::string_view grid) {
    ExhaustiveResult result;
    State start;
    start.cand.fill(G::kAll);
    start.used.fill(0);
    start.unsolved = G::kCells;
    for (int cell = 0; cell < G::kCells; ++cell) {
      const char ch = grid[cell];
      if (ch == '0' || ch == '.') continue;
      const auto digit = kDigits.substr(0, G::kSize).find(ch);
      if (digit == std::string_view::npos) {
        result.status = ExhaustiveStatus::kBadGrid;
        return result;
      }
      // Keep going after a clash only to report a bad character first;
      // the clash itself settles the answer.
      if (!clashed_ && !Assign(start, cell, static_cast<Mask>(1u << digit))) clashed_ = true;
    }
    if (clashed_ || !Propagate(start)) return result;
    if (start.unsolved == 0) {
      Record(start, result);
      return result;
    }
    Explore(start, result);
    return result;
  }

  // Whether the givens and the naked singles they leave solve `grid`.
  bool SolvedByNakedSingles(std::string_view grid) {
    State s;
    s.cand.fill(G::kAll);
    s.used.fill(0);
    s.unsolved = G::kCells;
    this->Reset();
    for (int cell = 0; cell < G::kCells; ++cell) {
      const char ch = grid[cell];
      if (ch == '0' || ch == '.') continue;
      const auto digit = kDigits.substr(0, G::kSize).find(ch);
      if (digit == std::string_view::npos) return false;
      const auto bit = static_cast<Mask>(1u << digit);
      // A cell decided by an earlier given's singles keeps what they left.
      if (Propagation<B>::IsSolved(s, cell)) {
        if (s.cand[cell] != bit) return false;
        continue;
      }
      if (!Assign(s, cell, bit)) return false;
    }
    return this->DrainQueue(s) && s.unsolved == 0;
  }

 private:
  using State = exhaustive::State<B>;
  // What a search node branches on: the candidates of one cell, or the
  // cells of one unit where a digit can still go.
  struct Branch {
    int cell = -1;     // the cell of a cell branch; -1 for a unit branch
    int unit = 0;      // the unit of a unit branch
    Mask digit = 0;    // the digit of a unit branch
    Mask untried = 0;  // digits (cell branch) or positions in the unit
  };
  struct Frame {
    State state;
    Branch branch;
  };

  // The fewest-candidates rule over both kinds of choice: the open cell
  // with the fewest candidates, unless some unit has a digit with fewer
  // places. A cell with two candidates is taken at once.
  static Branch ChooseBranch(const State& s) {
    Branch best;
    int best_count = G::kSize + 1;
    for (int cell = 0; cell < G::kCells; ++cell) {
      const Mask m = s.cand[cell];
      const Mask rest = static_cast<Mask>(m & (m - 1));
      if (rest == 0) continue;  // decided
      if ((rest & (rest - 1)) == 0) return Branch{cell, 0, 0, m};
      const int count = CountDigits(m);
      if (count < best_count) {
        best = Branch{cell, 0, 0, m};
        best_count = count;
      }
    }
    // Places per digit in each unit, counted in bit planes: a digit with
    // fewer places than the best cell has candidates branches better.
    for (int unit = 0; unit < G::kUnits && best_count > 2; ++unit) {
      const auto& cells = kGeometry<B>.unit_cells[unit];
      Mask ones = 0, twos = 0, fours = 0, eights = 0;
      for (const auto cell : cells) {
        Mask m = s.cand[cell];
        if ((m & (m - 1)) == 0) continue;
        const Mask carry1 = ones & m;
        ones ^= m;
        const Mask carry2 = twos & carry1;
        twos ^= carry1;
        const Mask carry4 = fours & carry2;
        fours ^= carry2;
        eights |= carry4;
      }
      // Exactly two places: the best there is, once singles are gone.
      const Mask two = static_cast<Mask>(~ones & twos & ~fours & ~eights & ~s.used[unit]);
      const Mask three = static_cast<Mask>(ones & twos & ~fours & ~eights & ~s.used[unit]);
      const Mask pick = two != 0 ? two : best_count > 3 ? three : Mask{0};
      if (pick == 0) continue;
      const Mask digit = static_cast<Mask>(pick & (~pick + 1U));
      Mask places = 0;
      for (int pos = 0; pos < G::kSize; ++pos) {
        const Mask m = s.cand[cells[pos]];
        if ((m & digit) != 0 && (m & (m - 1)) != 0) places |= static_cast<Mask>(1U << pos);
      }
      best = Branch{-1, unit, digit, places};
      best_count = two != 0 ? 2 : 3;
    }
    return best;
  }

  // The cell and digit of one alternative `pick` (a bit of the branch's
  // untried set).
  static std::pair<int, Mask> Alternative(const Branch& branch, Mask pick) {
    if (branch.cell >= 0) return {branch.cell, pick};
    return {kGeometry<B>.unit_cells[branch.unit][std::countr_zero(static_cast<unsigned>(pick))],
            branch.digit};
  }

  // Counts a solution; returns true when the search should stop. A run
  // after a restart may meet the first solution again, which counts once.
  bool Record(const State& s, ExhaustiveResult& result) {
    std::string& first = result.solution;
    if (result.solutions == 0) {
      first.resize(G::kCells);
      for (int cell = 0; cell < G::kCells; ++cell) {
        first[cell] = kDigits[std::countr_zero(static_cast<unsigned>(s.cand[cell]))];
      }
    } else if (restarts_ > 0) {
      bool same = true;
      for (int cell = 0; cell < G::kCells && same; ++cell) {
        same = first[cell] == kDigits[std::countr_zero(static_cast<unsigned>(s.cand[cell]))];
      }
      if (same) return false;
    }
    ++result.solutions;
    return result.solutions >= limit_;
  }

  // Tries `bit` in `cell` of `s`, in place. Returns the outcome for the
  // frame holding `s`: whether `s` is now a consistent, unsolved state.
  bool TryInPlace(State& s, int cell, Mask bit) {
    this->Reset();
    return Assign(s, cell, bit) && Propagate(s);
  }

  // Depth-first search with an explicit stack of states. The last
  // alternative of a branch is tried in the frame's own state, so the depth
  // never exceeds the cell count. A run that has used up its budget of
  // guesses starts again with its alternatives in another (pseudo-random,
  // fixed) order and twice the budget: a grid with many solutions can hide
  // them behind one early wrong choice whose subtree holds none, and a
  // fresh order rarely makes the same choice.
  void Explore(const State& start, ExhaustiveResult& result) {
    std::int64_t budget = kFirstBudget;
    for (;;) {
      const RunEnd end = Run(start, result, budget);
      if (end != RunEnd::kBudget) return;
      // The next run searches the whole tree again: it meets every
      // solution of this one, the first of them excepted.
      if (result.solutions > 1) result.solutions = 1;
      ++restarts_;
      budget *= 2;
    }
  }

  enum class RunEnd { kDone, kStopped, kBudget };
  // 9x9 grids never need restarts in practice; a few 16x16 grids with
  // many solutions need them after a few thousand guesses.
  static constexpr std::int64_t kFirstBudget = B == 3 ? std::int64_t{1} << 22 : 4096;

  RunEnd Run(const State& start, ExhaustiveResult& result, std::int64_t budget) {
    stack_.clear();
    stack_.push_back({start, ChooseBranch(start)});
    while (!stack_.empty()) {
      if (node_limit_ > 0 && result.nodes >= node_limit_) {
        result.status = ExhaustiveStatus::kNodeLimit;
        return RunEnd::kStopped;
      }
      if (--budget < 0) return RunEnd::kBudget;
      ++result.nodes;
      Frame& top = stack_.back();
      const Mask pick = NextPick(top.branch.untried);
      top.branch.untried = static_cast<Mask>(top.branch.untried & ~pick);
      const auto [cell, bit] = Alternative(top.branch, pick);
      if (top.branch.untried == 0) {
        if (!TryInPlace(top.state, cell, bit)) {
          stack_.pop_back();
        } else if (top.state.unsolved == 0) {
          if (Record(top.state, result)) return RunEnd::kStopped;
          stack_.pop_back();
        } else {
          top.branch = ChooseBranch(top.state);
        }
        continue;
      }
      State next = top.state;
      if (!TryInPlace(next, cell, bit)) continue;
      if (next.unsolved == 0) {
        if (Record(next, result)) return RunEnd::kStopped;
        continue;
      }
      const Branch branch = ChooseBranch(next);
      stack_.push_back({next, branch});
    }
    return RunEnd::kDone;
  }

  // The alternative to try next: the lowest in the first run, a
  // pseudo-random one after a restart.
  Mask NextPick(Mask untried) {
    if (restarts_ == 0) return static_cast<Mask>(untried & (~untried + 1u));
    // xorshift64: a fixed sequence, so that every run of the program
    // searches alike.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 7;
    random_ ^= random_ << 17;
    int skip = static_cast<int>(random_ % static_cast<std::uint64_t>(CountDigits(untried)));
    Mask rest = untried;
    for (; skip > 0; --skip) rest &= static_cast<Mask>(rest - 1);
    return static_cast<Mask>(rest & (~rest + 1u));
  }

  int limit_;
  std::int64_t node_limit_;
  int restarts_ = 0;
  std::uint64_t random_ = 0x9E3779B97F4A7C15ULL;
  std::vector<Frame> stack_;
  bool clashed_ = false;
};

}  // namespace

bool SolvedByNakedSingles(std::string_view grid, int box_size) {
  if (box_size == 3 && grid.size() == 81) return SolvedByNakedSinglesNine(grid);
  if (box_size == 4 && grid.size() == Geometry<4>::kCells) {
    return Search<4>(1, 0).SolvedByNakedSingles(grid);
  }
  return false;
}

ExhaustiveResult SolveExhaustive(std::string_view grid, int box_size, int limit,
                                 std::int64_t node_limit) {
  const int clamped_limit = limit < 1 ? 1 : limit;
  if (box_size == 3 && grid.size() == 81) return SolveNine(grid, clamped_limit, node_limit);
  if (box_size == 4 && grid.size() == Geometry<4>::kCells) {
    return Search<4>(clamped_limit, node_limit).Run(grid);
  }
  ExhaustiveResult result;
  result.status = ExhaustiveStatus::kBadGrid;
  return result;
}

}  // namespace korvani

// Korvani Sudoku. Licensed under the MIT licence.
// The complete search for 9x9 grids on the bit-parallel band rules of
// exhaustive_nine_rules.h.
#include "engine/exhaustive_nine.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/exhaustive_nine_rules.h"

namespace korvani {
namespace {

using nine::Bits;
using nine::kAllBand;
using nine::State;

struct Frame {
  State state;
  int band;
  int bit;
  std::uint16_t untried;  // digits still to try in the cell
};

class NineSearch : private nine::BandRules {
 public:
  NineSearch(int limit, std::int64_t node_limit) : limit_(limit), node_limit_(node_limit) {}

  ExhaustiveResult Run(std::string_view grid) {
    ExhaustiveResult result;
    State start;
    for (auto& band : start.pos) band.fill(kAllBand);
    start.open.fill(kAllBand);
    start.unsolved = 81;
    bool clash = false;
    for (int cell = 0; cell < 81; ++cell) {
      const char ch = grid[static_cast<std::size_t>(cell)];
      if (ch == '0' || ch == '.') continue;
      if (ch < '1' || ch > '9') {
        result.status = ExhaustiveStatus::kBadGrid;
        return result;
      }
      // A clash settles the answer, but a bad character later on still
      // makes the grid unreadable.
      if (!clash && !Place(start, ch - '1', cell / 27, cell % 27)) clash = true;
    }
    if (clash || !Propagate(start)) return result;
    if (start.unsolved == 0) {
      Record(start, result);
      return result;
    }
    Explore(start, result);
    return result;
  }

 private:
  // The open cell to branch on: the first with two candidates, else one
  // with the fewest.
  static void ChooseCell(const State& s, int& band_out, int& bit_out) {
    for (int band = 0; band < 3; ++band) {
      const Bits open = s.open[band];
      Bits ones = 0, twos = 0, more = 0;
      for (const Bits digit_band : s.pos[band]) {
        const Bits m = digit_band & open;
        more |= twos & m;
        twos |= ones & m;
        ones |= m;
      }
      const Bits pairs = twos & ~more;
      if (pairs != 0) {
        band_out = band;
        bit_out = std::countr_zero(pairs);
        return;
      }
    }
    int best = 10;
    for (int band = 0; band < 3; ++band) {
      for (Bits rest = s.open[band]; rest != 0; rest &= rest - 1) {
        const int bit = std::countr_zero(rest);
        int count = 0;
        for (const Bits digit_band : s.pos[band]) count += static_cast<int>(digit_band >> bit & 1U);
        if (count < best) {
          best = count;
          band_out = band;
          bit_out = bit;
        }
      }
    }
  }

  static std::uint16_t DigitsOf(const State& s, int band, int bit) {
    std::uint16_t digits = 0;
    for (int d = 0; d < 9; ++d) {
      if (s.pos[band][d] >> bit & 1U) digits |= static_cast<std::uint16_t>(1U << d);
    }
    return digits;
  }

  bool Record(const State& s, ExhaustiveResult& result) {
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

  // Depth-first with an explicit stack; the last digit of a cell is tried
  // in the frame's own state.
  void Explore(const State& start, ExhaustiveResult& result) {
    std::vector<Frame> stack;
    stack.reserve(40);
    Frame first{start, 0, 0, 0};
    ChooseCell(start, first.band, first.bit);
    first.untried = DigitsOf(start, first.band, first.bit);
    stack.push_back(first);
    while (!stack.empty()) {
      if (node_limit_ > 0 && result.nodes >= node_limit_) {
        result.status = ExhaustiveStatus::kNodeLimit;
        return;
      }
      ++result.nodes;
      Frame& top = stack.back();
      const int d = std::countr_zero(top.untried);
      top.untried = static_cast<std::uint16_t>(top.untried & (top.untried - 1));
      State* state = &top.state;
      State next;
      if (top.untried != 0) {
        next = top.state;
        state = &next;
      }
      const int band = top.band;
      const int bit = top.bit;
      const bool last = top.untried == 0;
      ClearDirty();
      const bool consistent = Place(*state, d, band, bit) && Propagate(*state);
      if (!consistent) {
        if (last) stack.pop_back();
        continue;
      }
      if (state->unsolved == 0) {
        if (Record(*state, result)) return;
        if (last) stack.pop_back();
        continue;
      }
      Frame child{*state, 0, 0, 0};
      ChooseCell(*state, child.band, child.bit);
      child.untried = DigitsOf(*state, child.band, child.bit);
      if (last) {
        stack.back() = child;
      } else {
        stack.push_back(child);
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

}  // namespace korvani

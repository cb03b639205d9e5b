// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/exhaustive_solver.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace korvani {
namespace {

constexpr std::string_view kDigits = "123456789ABCDEFG";

// Bit d-1 stands for digit number d; 16 digits fit.
using Mask = std::uint16_t;
// One bit per unit: 27 or 48 units.
using UnitSet = std::uint64_t;

// The fixed shape of a grid with boxes of B x B cells, computed at compile
// time so that the search itself only indexes tables.
template <int B>
struct Geometry {
  static constexpr int kSize = B * B;
  static constexpr int kCells = kSize * kSize;
  static constexpr int kUnits = 3 * kSize;  // rows, then columns, then boxes
  static constexpr int kPeers = 3 * kSize - 2 * B - 1;
  static constexpr Mask kAll = static_cast<Mask>((1u << kSize) - 1u);

  std::array<std::array<std::uint8_t, kSize>, kUnits> unit_cells{};
  std::array<std::array<std::uint8_t, 3>, kCells> cell_units{};
  std::array<std::array<std::uint8_t, kPeers>, kCells> peers{};
  // The units of each cell's peers together, so an elimination can mark
  // the units worth a new look without a loop.
  std::array<UnitSet, kCells> cell_unit_set{};
};

template <int B>
constexpr Geometry<B> MakeGeometry() {
  using G = Geometry<B>;
  G g;
  std::array<int, G::kUnits> filled{};
  for (int cell = 0; cell < G::kCells; ++cell) {
    const int row = cell / G::kSize;
    const int col = cell % G::kSize;
    const int box = (row / B) * B + col / B;
    const std::array<int, 3> units = {row, G::kSize + col, 2 * G::kSize + box};
    for (int k = 0; k < 3; ++k) {
      g.cell_units[cell][k] = static_cast<std::uint8_t>(units[k]);
      g.unit_cells[units[k]][filled[units[k]]++] = static_cast<std::uint8_t>(cell);
      g.cell_unit_set[cell] |= UnitSet{1} << units[k];
    }
  }
  // Row, then column, then the rest of the box: no peer twice.
  for (int cell = 0; cell < G::kCells; ++cell) {
    const int row = cell / G::kSize;
    const int col = cell % G::kSize;
    int count = 0;
    for (int k = 0; k < G::kSize; ++k) {
      if (k != col) g.peers[cell][count++] = static_cast<std::uint8_t>(row * G::kSize + k);
    }
    for (int k = 0; k < G::kSize; ++k) {
      if (k != row) g.peers[cell][count++] = static_cast<std::uint8_t>(k * G::kSize + col);
    }
    const int top = row / B * B;
    const int left = col / B * B;
    for (int r = top; r < top + B; ++r) {
      for (int c = left; c < left + B; ++c) {
        if (r != row && c != col)
          g.peers[cell][count++] = static_cast<std::uint8_t>(r * G::kSize + c);
      }
    }
  }
  return g;
}

template <int B>
inline constexpr Geometry<B> kGeometry = MakeGeometry<B>();

template <int B>
class Search {
 public:
  using G = Geometry<B>;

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

 private:
  struct State {
    std::array<Mask, G::kCells> cand;  // a solved cell keeps its one digit
    std::array<Mask, G::kUnits> used;  // digits placed in each unit
    int unsolved;
  };
  struct Frame {
    State state;
    int cell;
    Mask untried;
  };

  // Places `bit` in `cell` and strikes it from the peers; false on a
  // contradiction. Peers left with one candidate wait in the queue.
  bool Assign(State& s, int cell, Mask bit) {
    if ((s.cand[cell] & bit) == 0) return false;
    s.cand[cell] = bit;
    for (const auto unit : kGeometry<B>.cell_units[cell]) s.used[unit] |= bit;
    --s.unsolved;
    for (const auto peer : kGeometry<B>.peers[cell]) {
      Mask m = s.cand[peer];
      if ((m & bit) == 0) continue;
      m = static_cast<Mask>(m & ~bit);
      s.cand[peer] = m;
      if (m == 0) return false;
      if ((m & (m - 1)) == 0) queue_[queue_size_++] = static_cast<std::uint8_t>(peer);
      dirty_ |= kGeometry<B>.cell_unit_set[peer];
    }
    return true;
  }

  // A solved cell's one candidate is already among the digits of its row;
  // an open cell's candidates never are.
  static bool IsSolved(const State& s, int cell) {
    return (s.cand[cell] & s.used[kGeometry<B>.cell_units[cell][0]]) != 0;
  }

  bool DrainQueue(State& s) {
    while (queue_size_ > 0) {
      const int cell = queue_[--queue_size_];
      if (IsSolved(s, cell)) continue;
      if (!Assign(s, cell, s.cand[cell])) return false;
    }
    return true;
  }

  // Takes `bits` out of an open cell; false when none is left.
  bool Eliminate(State& s, int cell, Mask bits) {
    Mask m = s.cand[cell];
    if ((m & bits) == 0 || IsSolved(s, cell)) return true;
    m = static_cast<Mask>(m & ~bits);
    s.cand[cell] = m;
    if (m == 0) return false;
    if ((m & (m - 1)) == 0) queue_[queue_size_++] = static_cast<std::uint8_t>(cell);
    dirty_ |= kGeometry<B>.cell_unit_set[cell];
    return true;
  }

  // Where a box's digit lies on one line only, the rest of the line loses
  // it; where a line's digit lies in one box only, the rest of the box
  // loses it. Without this, 16x16 grids with many solutions can take
  // millions of guesses. Eliminations mark their units dirty.
  bool LockedCandidates(State& s) {
    constexpr int kSize = G::kSize;
    for (int across = 0; across < 2; ++across) {  // rows, then columns
      const auto cell_at = [across](int line, int pos) {
        return across == 0 ? line * kSize + pos : pos * kSize + line;
      };
      for (int band = 0; band < B; ++band) {
        // segment[i][j]: candidates of line band*B+i inside the j-th box
        // it crosses.
        std::array<std::array<Mask, B>, B> segment{};
        for (int i = 0; i < B; ++i) {
          for (int j = 0; j < B; ++j) {
            Mask m = 0;
            for (int k = 0; k < B; ++k) m |= s.cand[cell_at(band * B + i, j * B + k)];
            segment[i][j] = m;
          }
        }
        for (int i = 0; i < B; ++i) {
          const int line = band * B + i;
          const int line_unit = across * kSize + line;
          for (int j = 0; j < B; ++j) {
            const int box_unit = 2 * kSize + (across == 0 ? band * B + j : j * B + band);
            Mask rest_of_box = 0;
            Mask rest_of_line = 0;
            for (int k = 0; k < B; ++k) {
              if (k != i) rest_of_box |= segment[k][j];
              if (k != j) rest_of_line |= segment[i][k];
            }
            const Mask free =
                static_cast<Mask>(segment[i][j] & ~s.used[box_unit] & ~s.used[line_unit]);
            const Mask pointing = static_cast<Mask>(free & ~rest_of_box & rest_of_line);
            const Mask claiming = static_cast<Mask>(free & ~rest_of_line & rest_of_box);
            if (pointing != 0) {
              for (int pos = 0; pos < kSize; ++pos) {
                if (pos / B != j && !Eliminate(s, cell_at(line, pos), pointing)) return false;
              }
            }
            if (claiming != 0) {
              for (int k = 0; k < B; ++k) {
                if (k == i) continue;
                for (int pos = j * B; pos < j * B + B; ++pos) {
                  if (!Eliminate(s, cell_at(band * B + k, pos), claiming)) return false;
                }
              }
            }
          }
        }
      }
    }
    return true;
  }

  // Naked and hidden singles until nothing changes; false on a
  // contradiction. Only units that lost a candidate since their last look
  // are scanned again.
  bool Propagate(State& s) {
    for (;;) {
      if (!DrainQueue(s)) return false;
      if (s.unsolved == 0) return true;
      if (dirty_ == 0) {
        if (!LockedCandidates(s)) return false;
        if (dirty_ == 0) return true;
      }
      const UnitSet to_scan = dirty_;
      dirty_ = 0;
      for (UnitSet rest = to_scan; rest != 0; rest &= rest - 1) {
        const int unit = std::countr_zero(rest);
        const auto& cells = kGeometry<B>.unit_cells[unit];
        Mask once = 0;
        Mask twice = 0;
        for (const auto cell : cells) {
          const Mask m = s.cand[cell];
          twice |= once & m;
          once |= m;
        }
        if (once != G::kAll) return false;
        Mask singles = static_cast<Mask>(once & ~twice & ~s.used[unit]);
        while (singles != 0) {
          const Mask bit = static_cast<Mask>(singles & (~singles + 1u));
          singles = static_cast<Mask>(singles & ~bit);
          int target = -1;
          for (const auto cell : cells) {
            if (s.cand[cell] & bit) {
              target = cell;
              break;
            }
          }
          // The digit's only cell took another digit in this same pass.
          if (target < 0 || !Assign(s, target, bit)) return false;
        }
      }
    }
  }

  static int ChooseCell(const State& s) {
    int best = -1;
    int best_count = G::kSize + 1;
    for (int cell = 0; cell < G::kCells; ++cell) {
      const int count = std::popcount(static_cast<unsigned>(s.cand[cell]));
      if (count >= 2 && count < best_count) {
        best = cell;
        best_count = count;
        if (count == 2) break;
      }
    }
    return best;
  }

  // Returns true when the search should stop.
  bool Record(const State& s, ExhaustiveResult& result) {
    if (result.solutions == 0) {
      result.solution.resize(G::kCells);
      for (int cell = 0; cell < G::kCells; ++cell) {
        result.solution[cell] = kDigits[std::countr_zero(static_cast<unsigned>(s.cand[cell]))];
      }
    }
    ++result.solutions;
    return result.solutions >= limit_;
  }

  // Tries `bit` in `cell` of `s`, in place. Returns the outcome for the
  // frame holding `s`: whether `s` is now a consistent, unsolved state.
  bool TryInPlace(State& s, int cell, Mask bit) {
    queue_size_ = 0;
    dirty_ = 0;
    return Assign(s, cell, bit) && Propagate(s);
  }

  // Depth-first search with an explicit stack of states. The last digit
  // of a cell is tried in the frame's own state, so each frame stands for
  // one open cell and the depth never exceeds the cell count.
  void Explore(const State& start, ExhaustiveResult& result) {
    std::vector<Frame> stack;
    stack.reserve(32);
    const int first = ChooseCell(start);
    stack.push_back({start, first, start.cand[first]});
    while (!stack.empty()) {
      if (node_limit_ > 0 && result.nodes >= node_limit_) {
        result.status = ExhaustiveStatus::kNodeLimit;
        return;
      }
      ++result.nodes;
      Frame& top = stack.back();
      const Mask bit = static_cast<Mask>(top.untried & (~top.untried + 1u));
      top.untried = static_cast<Mask>(top.untried & ~bit);
      if (top.untried == 0) {
        if (!TryInPlace(top.state, top.cell, bit)) {
          stack.pop_back();
        } else if (top.state.unsolved == 0) {
          if (Record(top.state, result)) return;
          stack.pop_back();
        } else {
          top.cell = ChooseCell(top.state);
          top.untried = top.state.cand[top.cell];
        }
        continue;
      }
      State next = top.state;
      if (!TryInPlace(next, top.cell, bit)) continue;
      if (next.unsolved == 0) {
        if (Record(next, result)) return;
        continue;
      }
      const int cell = ChooseCell(next);
      const Mask untried = next.cand[cell];
      stack.push_back({next, cell, untried});
    }
  }

  int limit_;
  std::int64_t node_limit_;
  bool clashed_ = false;
  std::array<std::uint8_t, G::kCells> queue_{};
  int queue_size_ = 0;
  UnitSet dirty_ = 0;
};

}  // namespace

ExhaustiveResult SolveExhaustive(std::string_view grid, int box_size, int limit,
                                 std::int64_t node_limit) {
  const int clamped_limit = limit < 1 ? 1 : limit;
  if (box_size == 3 && grid.size() == Geometry<3>::kCells) {
    return Search<3>(clamped_limit, node_limit).Run(grid);
  }
  if (box_size == 4 && grid.size() == Geometry<4>::kCells) {
    return Search<4>(clamped_limit, node_limit).Run(grid);
  }
  ExhaustiveResult result;
  result.status = ExhaustiveStatus::kBadGrid;
  return result;
}

}  // namespace korvani

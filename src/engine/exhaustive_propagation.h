// Korvani Sudoku. Licensed under the MIT licence.
#pragma once
// The complete search's grid for either size: the tables of its shape and
// the propagation of naked and hidden singles and locked candidates. Used
// by exhaustive_solver.cpp for 16x16 grids (9x9 grids have their own,
// bit-parallel search).

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

namespace korvani::exhaustive {

constexpr std::string_view kDigits = "123456789ABCDEFG";

// Bit d-1 stands for digit number d; 16 digits fit.
using Mask = std::uint16_t;
// One bit per unit: 27 or 48 units.
using UnitSet = std::uint64_t;

// The number of digits in `m`, without a library call (x86-64's baseline
// has no popcount instruction, and the branch choice counts every cell).
constexpr int CountDigits(Mask m) {
  unsigned x = m;
  x = x - ((x >> 1) & 0x5555U);
  x = (x & 0x3333U) + ((x >> 2) & 0x3333U);
  x = (x + (x >> 4)) & 0x0F0FU;
  return static_cast<int>((x + (x >> 8)) & 0x1FU);
}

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

// A position of the search: every cell's candidates and every unit's
// placed digits.
template <int B>
struct State {
  std::array<Mask, Geometry<B>::kCells> cand;  // a solved cell keeps its one digit
  std::array<Mask, Geometry<B>::kUnits> used;  // digits placed in each unit
  int unsolved;
};

// The rules that follow from a placement, applied until nothing changes.
template <int B>
class Propagation {
 public:
  using G = Geometry<B>;
  using State = exhaustive::State<B>;

  // Forgets what the last propagation left pending.
  void Reset() {
    queue_size_ = 0;
    dirty_ = 0;
  }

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

 private:
  std::array<std::uint8_t, G::kCells> queue_{};
  int queue_size_ = 0;
  UnitSet dirty_ = 0;
};

}  // namespace korvani::exhaustive

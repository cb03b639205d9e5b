// Korvani Sudoku. Licensed under the MIT licence.
#pragma once
// The rules of the 9x9 complete search, bit-parallel: for every digit, the
// cells where it can still go, as three bands of 27 bits (three rows of
// nine). Rules then work on whole bands at once: a digit must take one
// cell in each row and each box of a band, which allows only the six ways
// of matching the band's three rows to its three boxes; the same holds for
// the columns and boxes of a stack. Keeping the segments (a row's or a
// column's three cells in one box) that some matching uses settles pointing
// and claiming for all boxes of the band together.

#include <array>
#include <bit>
#include <cstdint>

namespace korvani::nine {

using Bits = std::uint32_t;  // 27 cells of a band: bit 9 * row + column

constexpr Bits kRowBits = 0x1FF;
constexpr Bits kAllBand = (Bits{1} << 27) - 1;

constexpr std::array<Bits, 3> kRowMask = {kRowBits, kRowBits << 9, kRowBits << 18};
constexpr Bits kColumn0 = 1U | (1U << 9) | (1U << 18);
constexpr std::array<Bits, 9> kColumnMask = {kColumn0,      kColumn0 << 1, kColumn0 << 2,
                                             kColumn0 << 3, kColumn0 << 4, kColumn0 << 5,
                                             kColumn0 << 6, kColumn0 << 7, kColumn0 << 8};
constexpr std::array<Bits, 3> kBoxMask = {7 * kColumn0, (7 * kColumn0) << 3, (7 * kColumn0) << 6};
constexpr Bits RowMask(int r) { return kRowMask[static_cast<std::size_t>(r)]; }
constexpr Bits ColumnMask(int c) { return kColumnMask[static_cast<std::size_t>(c)]; }
constexpr Bits BoxMask(int j) { return kBoxMask[static_cast<std::size_t>(j)]; }

// Segment patterns: bit 3 * line + box of a 3 x 3 choice, for rows of a
// band (line = row, box = box of the band) or columns of a stack (line =
// column of the stack, box = band).
struct Tables {
  std::array<std::uint8_t, 512> row_segments{};  // nine cells -> which thirds are used
  std::array<std::uint16_t, 512> allowed{};      // segments some matching uses
  std::array<Bits, 512> band_cells{};            // band segments -> their cells
  std::array<std::uint16_t, 8> spread{};         // bits k -> bits 3k
};

constexpr Tables MakeTables() {
  Tables t;
  for (int m = 0; m < 512; ++m) {
    for (int j = 0; j < 3; ++j) {
      if ((m >> (3 * j)) & 7) t.row_segments[m] |= static_cast<std::uint8_t>(1 << j);
    }
    constexpr int kMatchings[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                      {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& match : kMatchings) {
      int used = 0;
      for (int line = 0; line < 3; ++line) used |= 1 << (3 * line + match[line]);
      if ((m & used) == used) t.allowed[m] |= static_cast<std::uint16_t>(used);
    }
    for (int line = 0; line < 3; ++line) {
      for (int j = 0; j < 3; ++j) {
        if ((m >> (3 * line + j)) & 1) t.band_cells[m] |= Bits{7} << (9 * line + 3 * j);
      }
    }
  }
  for (int k = 0; k < 8; ++k) {
    for (int b = 0; b < 3; ++b) {
      if ((k >> b) & 1) t.spread[k] |= static_cast<std::uint16_t>(1 << (3 * b));
    }
  }
  return t;
}

constexpr Tables kTables = MakeTables();

struct State {
  std::array<std::array<Bits, 9>, 3> pos;  // band, digit: where it can go (placed cells too)
  std::array<Bits, 3> open;                // cells not yet placed
  int unsolved;
};

// The rules, each applied to whole bands at once, until none changes
// anything.
class BandRules {
 public:
  // Forgets pending work (before a new guess is placed).
  void ClearDirty() {
    dirty_ = 0;
    stacks_dirty_ = 0;
  }

  // Puts digit `d` in cell `bit` of band `band`; false when it cannot go
  // there. Placing it again where it already stands changes nothing.
  bool Place(State& s, int d, int band, int bit) {
    const Bits cell = Bits{1} << bit;
    if ((s.pos[band][d] & cell) == 0) return false;
    if ((s.open[band] & cell) == 0) return true;
    s.open[band] &= ~cell;
    --s.unsolved;
    for (int e = 0; e < 9; ++e) {
      const Bits before = s.pos[band][e];
      s.pos[band][e] = before & ~cell;
      dirty_ |= ((before & cell) != 0 ? 1U : 0U) << e;
    }
    const int column = bit % 9;
    s.pos[band][d] =
        (s.pos[band][d] & ~(RowMask(bit / 9) | BoxMask(column / 3) | ColumnMask(column))) | cell;
    s.pos[(band + 1) % 3][d] &= ~ColumnMask(column);
    s.pos[(band + 2) % 3][d] &= ~ColumnMask(column);
    dirty_ |= 1U << d;
    return true;
  }

  // Every rule until none changes anything; false on a contradiction.
  // Only digits whose cells changed since they were last looked at can
  // give anything new; naked singles look at every digit of a band, and
  // are cheap enough to look for every round.
  bool Propagate(State& s) {
    for (;;) {
      while (dirty_ != 0) {
        if (!NakedSingles(s)) return false;
        const unsigned todo = dirty_;
        dirty_ = 0;
        stacks_dirty_ |= todo;
        for (unsigned rest = todo; rest != 0; rest &= rest - 1) {
          const int d = std::countr_zero(rest);
          if (!Bands(s, d) || !Columns(s, d)) return false;
        }
      }
      // The stacks' matchings are dearer and find less: only once the
      // rest has settled.
      if (stacks_dirty_ == 0) return true;
      const unsigned todo = stacks_dirty_;
      stacks_dirty_ = 0;
      for (unsigned rest = todo; rest != 0; rest &= rest - 1) {
        if (!Stacks(s, std::countr_zero(rest))) return false;
      }
      if (dirty_ == 0) return true;
    }
  }

  // Open cells with one candidate take it; an open cell with none fails.
  bool NakedSingles(State& s) {
    for (int band = 0; band < 3; ++band) {
      const Bits open = s.open[band];
      if (open == 0) continue;
      Bits once = 0, twice = 0;
      for (const Bits digit_band : s.pos[band]) {
        twice |= once & digit_band;
        once |= digit_band;
      }
      if ((open & ~once) != 0) return false;
      for (Bits singles = open & ~twice; singles != 0; singles &= singles - 1) {
        const int bit = std::countr_zero(singles);
        int d = 0;
        while ((s.pos[band][d] >> bit & 1U) == 0) {
          if (++d == 9) return false;  // taken from it by a placement just now
        }
        if (!Place(s, d, band, bit)) return false;
      }
    }
    return true;
  }

  // Rows and boxes of each band: keep the segments of some matching, and
  // place the digit where a row or a box has one cell left.
  bool Bands(State& s, int d) {
    for (int band = 0; band < 3; ++band) {
      const Bits m = s.pos[band][d];
      if ((m & s.open[band]) == 0) continue;  // placed in this band already
      const int segments = kTables.row_segments[m & kRowBits] |
                           kTables.row_segments[(m >> 9) & kRowBits] << 3 |
                           kTables.row_segments[m >> 18] << 6;
      const int allowed = kTables.allowed[segments];
      if (allowed == 0) return false;
      const Bits kept = m & kTables.band_cells[allowed];
      if (kept != m) {
        s.pos[band][d] = kept;
        dirty_ |= 1U << d;
      }
      for (int line = 0; line < 3; ++line) {
        const Bits row = s.pos[band][d] & RowMask(line);
        if ((row & (row - 1)) == 0 && (row & s.open[band]) != 0) {
          if (!Place(s, d, band, std::countr_zero(row))) return false;
        }
        const Bits box = s.pos[band][d] & BoxMask(line);
        if ((box & (box - 1)) == 0 && (box & s.open[band]) != 0) {
          if (!Place(s, d, band, std::countr_zero(box))) return false;
        }
      }
    }
    return true;
  }

  // Columns and boxes of each stack, the same way.
  bool Stacks(State& s, int d) {
    std::array<Bits, 3> once_in{};
    for (int band = 0; band < 3; ++band) {
      const Bits m = s.pos[band][d];
      once_in[band] = (m | (m >> 9) | (m >> 18)) & kRowBits;
    }
    for (int stack = 0; stack < 3; ++stack) {
      const int segments = kTables.spread[(once_in[0] >> (3 * stack)) & 7] |
                           kTables.spread[(once_in[1] >> (3 * stack)) & 7] << 1 |
                           kTables.spread[(once_in[2] >> (3 * stack)) & 7] << 2;
      const int allowed = kTables.allowed[segments];
      if (allowed == 0) return false;
      const int dropped = segments & ~allowed;
      if (dropped == 0) continue;
      for (int k = 0; k < 3; ++k) {
        for (int band = 0; band < 3; ++band) {
          if ((dropped >> (3 * k + band)) & 1) s.pos[band][d] &= ~ColumnMask(3 * stack + k);
        }
      }
      dirty_ |= 1U << d;
    }
    return true;
  }

  // A column without a place for the digit fails; a column with one place
  // left, still open, takes the digit.
  bool Columns(State& s, int d) {
    std::array<Bits, 3> once_in{}, twice_in{};
    Bits open_columns = 0;
    for (int band = 0; band < 3; ++band) {
      const Bits m = s.pos[band][d];
      const Bits r0 = m & kRowBits, r1 = (m >> 9) & kRowBits, r2 = m >> 18;
      once_in[band] = r0 | r1 | r2;
      twice_in[band] = (r0 & r1) | (r0 & r2) | (r1 & r2);
      const Bits open = m & s.open[band];
      open_columns |= (open | (open >> 9) | (open >> 18)) & kRowBits;
    }
    const Bits once = once_in[0] | once_in[1] | once_in[2];
    const Bits twice = twice_in[0] | twice_in[1] | twice_in[2] | (once_in[0] & once_in[1]) |
                       (once_in[0] & once_in[2]) | (once_in[1] & once_in[2]);
    if (once != kRowBits) return false;
    for (Bits single = once & ~twice & open_columns; single != 0; single &= single - 1) {
      const int column = std::countr_zero(single);
      // A placement earlier in this loop can have taken the column's last
      // place, which is a contradiction.
      int band = 0;
      while ((s.pos[band][d] & ColumnMask(column)) == 0) {
        if (++band == 3) return false;
      }
      const Bits cell = s.pos[band][d] & ColumnMask(column);
      if ((cell & s.open[band]) != 0 && !Place(s, d, band, std::countr_zero(cell))) return false;
    }
    return true;
  }

 private:
  unsigned dirty_ = 0x1FF;         // digits to look at again
  unsigned stacks_dirty_ = 0x1FF;  // digits whose stacks to look at again
};

}  // namespace korvani::nine

// Korvani Sudoku. Licensed under the MIT licence.
#pragma once
// The propagation of the 9x9 complete search. Every rule works on whole
// bands of a digit at once, and only on what changed since it last looked:
// a change is noted per pair of band and digit.

#include <array>
#include <bit>
#include <cstdint>

#include "engine/exhaustive_nine_rules.h"

namespace korvani::nine {

// A set of pairs is 27 bits, bit 9 * band + digit.
constexpr Bits Pair(int band, int d) { return Bits{1} << (9 * band + d); }
// The digits of a set of pairs, whatever the band.
constexpr Bits DigitsOf(Bits pairs) { return (pairs | (pairs >> 9) | (pairs >> 18)) & kRowBits; }
inline constexpr std::array<int, 3> kNextBand = {1, 2, 0};

class Propagation {
 public:
  // Everything is to be looked at: a fresh grid.
  void MarkAll() {
    changed_ = kAllBand;
    band_todo_ = cell_todo_ = column_todo_ = chute_todo_ = 0;
  }
  // Nothing has changed: the state about to change has been propagated.
  void MarkNone() { changed_ = band_todo_ = cell_todo_ = column_todo_ = chute_todo_ = 0; }

  // Takes `cells` from digit `d` in `band`.
  void Remove(State& s, int band, int d, Bits cells) {
    const Bits before = s.pos[band][d];
    if ((before & cells) == 0) return;
    s.pos[band][d] = before & ~cells;
    changed_ |= Pair(band, d);
  }

  // Decides cell `bit` of `band` for digit `d`: the digit leaves the
  // cell's row, column and box, and the other digits leave the cell.
  // False when `d` cannot go there.
  bool Place(State& s, int d, int band, int bit) {
    const Bits cell = Bits{1} << bit;
    const Bits own = s.pos[band][d];
    if ((own & cell) == 0) return false;
    if ((s.open[band] & cell) == 0) return true;
    s.open[band] &= ~cell;
    const unsigned changed = ClearFromDigits(s.pos[band], cell);
    s.pos[band][d] = own & ~kCells.peers[bit];
    changed_ |= (changed | (1U << d)) << (9 * band);
    const int next = kNextBand[band];
    Remove(s, next, d, kCells.column[bit]);
    Remove(s, kNextBand[next], d, kCells.column[bit]);
    return true;
  }

  // Places cells with one candidate, and those they leave with one, until
  // none is left; false on a contradiction (an open cell with none).
  bool PlaceNakedSingles(State& s) {
    do {
      changed_ = 0;
      for (int band = 0; band < 3; ++band) {
        if (!NakedSingles(s, band)) return false;
      }
    } while (changed_ != 0);
    return true;
  }

  // Every rule until none changes anything; false on a contradiction. The
  // cheap rules that find the most run first; each of the others only once
  // those have settled.
  bool Propagate(State& s) {
    for (;;) {
      Harvest();
      if (band_todo_ != 0) {
        const Bits todo = band_todo_;
        band_todo_ = 0;
        for (Bits rest = todo; rest != 0; rest &= rest - 1) {
          const int pair = std::countr_zero(rest);
          if (!Band(s, pair / 9, pair % 9)) return false;
        }
        continue;
      }
      if (cell_todo_ != 0) {
        const Bits todo = cell_todo_;
        cell_todo_ = 0;
        for (int band = 0; band < 3; ++band) {
          if (((todo >> (9 * band)) & kRowBits) != 0 && !NakedSingles(s, band)) return false;
        }
        if (changed_ != 0) continue;
      }
      if (column_todo_ != 0) {
        const Bits digits = DigitsOf(column_todo_);
        column_todo_ = 0;
        for (Bits rest = digits; rest != 0; rest &= rest - 1) {
          if (!Stacks(s, std::countr_zero(rest))) return false;
        }
        if (changed_ != 0) continue;
      }
      if (chute_todo_ != 0) {
        chute_todo_ = 0;
        if (!Triads(s)) return false;
        if (changed_ != 0) continue;
      }
      return true;
    }
  }

 private:
  // Hands the changes noted so far to every rule.
  void Harvest() {
    band_todo_ |= changed_;
    cell_todo_ |= changed_;
    column_todo_ |= changed_;
    chute_todo_ |= changed_;
    changed_ = 0;
  }

  // The rows and boxes of a band for one digit: keep the segments some
  // configuration uses, and place the digit where a row or a box has one
  // cell left.
  bool Band(State& s, int band, int d) {
    const Bits m = s.pos[band][d];
    const int allowed = kTables.allowed[RowSegments(m)];
    if (allowed == 0) return false;
    s.segments[d][band] = static_cast<std::uint16_t>(allowed);
    const Bits kept = m & kTables.band_cells[allowed];
    if (kept != m) {
      s.pos[band][d] = kept;
      changed_ |= Pair(band, d);
    }
    Bits singles = LoneCells(kept & kTables.alone_cells[allowed]) & s.open[band];
    for (; singles != 0; singles &= singles - 1) {
      if (!Place(s, d, band, std::countr_zero(singles))) return false;
    }
    return true;
  }

  // Open cells of a band with one candidate take it; an open cell with
  // none fails.
  bool NakedSingles(State& s, int band) {
    const Bits open = s.open[band];
    if (open == 0) return true;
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
    return true;
  }

  // The columns and boxes of each stack for one digit: keep the segments
  // some configuration uses; a column without a place fails, and a column
  // with one place left, still open, takes the digit.
  bool Stacks(State& s, int d) {
    std::array<Bits, 3> once_in{}, twice_in{};
    Bits open_columns = 0;
    for (int band = 0; band < 3; ++band) {
      const Bits m = s.pos[band][d];
      const Bits r0 = m & kRowBits, r1 = (m >> 9) & kRowBits, r2 = m >> 18;
      once_in[band] = r0 | r1 | r2;
      twice_in[band] = (r0 & r1) | (r0 & r2) | (r1 & r2);
      open_columns |= ColumnsOf(m & s.open[band]);
    }
    for (int stack = 0; stack < 3; ++stack) {
      const int segments = kTables.spread[(once_in[0] >> (3 * stack)) & 7] |
                           kTables.spread[(once_in[1] >> (3 * stack)) & 7] << 1 |
                           kTables.spread[(once_in[2] >> (3 * stack)) & 7] << 2;
      const int allowed = kTables.allowed[segments];
      if (allowed == 0) return false;
      s.segments[d][3 + stack] = static_cast<std::uint16_t>(allowed);
      const int dropped = segments & ~allowed;
      if (dropped != 0) DropStackSegments(s, d, stack, dropped, once_in);
    }
    const Bits once = once_in[0] | once_in[1] | once_in[2];
    const Bits twice = twice_in[0] | twice_in[1] | twice_in[2] | (once_in[0] & once_in[1]) |
                       (once_in[0] & once_in[2]) | (once_in[1] & once_in[2]);
    if (once != kRowBits) return false;
    for (Bits single = once & ~twice & open_columns; single != 0; single &= single - 1) {
      const int column = std::countr_zero(single);
      int band = 0;
      while ((s.pos[band][d] & ColumnMask(column)) == 0) {
        if (++band == 3) return false;  // taken by a placement just now
      }
      const Bits cell = s.pos[band][d] & ColumnMask(column);
      if ((cell & s.open[band]) != 0 && !Place(s, d, band, std::countr_zero(cell))) return false;
    }
    return true;
  }

  // Takes digit `d` from the segments `dropped` of `stack` (bit 3 * column
  // + band), and those columns from `once_in` (the columns of each band
  // holding the digit).
  void DropStackSegments(State& s, int d, int stack, unsigned dropped,
                         std::array<Bits, 3>& once_in) {
    for (int band = 0; band < 3; ++band) {
      Bits columns = 0;
      for (int k = 0; k < 3; ++k) {
        if ((dropped >> (3 * k + band)) & 1) columns |= Bits{1} << (3 * stack + k);
      }
      if (columns != 0) {
        Remove(s, band, d, ColumnCells(columns));
        once_in[band] &= ~columns;
      }
    }
  }

  // A segment's three cells hold three digits: when only three digits can
  // go there, they must, and they leave the rest of its line and its box;
  // when three must go there (it is the only segment of their line that a
  // configuration uses), no other digit can. Every chute at once.
  bool Triads(State& s) {
    ChuteLanes p1{}, p2{}, p4{}, r1{}, r2{}, r4{};
    for (const ChuteLanes sg : s.segments) {
      ChuteLanes carry = p1 & sg;
      p1 ^= sg;
      p4 |= p2 & carry;
      p2 ^= carry;
      const ChuteLanes required = sg & ~LineMates(sg);
      carry = r1 & required;
      r1 ^= required;
      r4 |= r2 & carry;
      r2 ^= carry;
    }
    // Fewer than three digits can go to a segment, or more than three must.
    if (AnyLane((~p4 & ~(p1 & p2) & kAllSegments) | (r4 & (r1 | r2)))) return false;
    const ChuteLanes three_can = p1 & p2 & ~p4 & kAllSegments;
    const ChuteLanes three_must = r1 & r2 & ~r4;
    if (!AnyLane(three_can | three_must)) return true;
    std::array<Bits, 3> unused{};
    for (int d = 0; d < 9; ++d) {
      const ChuteLanes sg = s.segments[d];
      const ChuteLanes must = three_can & sg;
      const ChuteLanes drop =
          (LineMates(must) | BoxMates(must) | (three_must & LineMates(sg))) & sg;
      if (!AnyLane(drop)) continue;
      for (int band = 0; band < 3; ++band) {
        if (drop[band] != 0) Remove(s, band, d, kTables.band_cells[drop[band]]);
      }
      for (int stack = 0; stack < 3; ++stack) {
        if (drop[3 + stack] != 0) DropStackSegments(s, d, stack, drop[3 + stack], unused);
      }
    }
    return true;
  }

  Bits changed_ = 0;      // pairs changed since the rules last took note
  Bits band_todo_ = 0;    // pairs for Band
  Bits cell_todo_ = 0;    // pairs whose band NakedSingles looks at
  Bits column_todo_ = 0;  // pairs whose digit Stacks looks at
  Bits chute_todo_ = 0;   // any pair: Triads looks at every chute
};

}  // namespace korvani::nine

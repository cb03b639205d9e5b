// Korvani Sudoku. Licensed under the MIT licence.
#pragma once
// The board of the 9x9 complete search, bit-parallel: for every digit, the
// cells where it can still go, as three bands of 27 bits (three rows of
// nine). A digit takes one cell in each row and each box of a band, which
// leaves only six ways ("configurations") of matching the band's three
// rows to its three boxes; the same holds for the columns and boxes of a
// stack. A segment is the three cells where a row of a band, or a column
// of a stack, crosses a box; a chute is a band or a stack.

#include <array>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace korvani::nine {

using Bits = std::uint32_t;  // 27 cells of a band: bit 9 * row + column

constexpr Bits kRowBits = 0x1FF;
constexpr Bits kAllBand = (Bits{1} << 27) - 1;
constexpr Bits kColumn0 = 1U | (1U << 9) | (1U << 18);

constexpr Bits RowMask(int r) { return kRowBits << (9 * r); }
constexpr Bits ColumnMask(int c) { return kColumn0 << c; }
constexpr Bits BoxMask(int j) { return (7 * kColumn0) << (3 * j); }

// The columns (bits 0-8) where cells of a band lie.
constexpr Bits ColumnsOf(Bits m) { return (m | (m >> 9) | (m >> 18)) & kRowBits; }
// All cells of those columns in a band.
constexpr Bits ColumnCells(Bits columns) { return columns * kColumn0; }

// Segment sets are nine bits, bit 3 * line + box: for a band, line = row
// and box = box of the band; for a stack, line = column of the stack and
// box = band. Which is which does not matter to the configurations.
struct Tables {
  std::array<std::uint8_t, 512> row_segments{};  // a row's nine cells -> boxes it meets
  std::array<std::uint16_t, 512> allowed{};      // segments some configuration uses
  std::array<std::uint16_t, 6> used{};           // the segments of each configuration
  std::array<Bits, 512> band_cells{};            // band segments -> their cells
  // The cells of the segments of a set that are alone in their line or
  // alone in their box: where such a segment has one cell, the digit goes
  // there.
  std::array<Bits, 512> alone_cells{};
  std::array<std::uint16_t, 8> spread{};  // bits k -> bits 3k
};

constexpr Tables MakeTables() {
  constexpr int kMatch[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  Tables t;
  for (int c = 0; c < 6; ++c) {
    for (int line = 0; line < 3; ++line) {
      t.used[c] = static_cast<std::uint16_t>(t.used[c] | 1 << (3 * line + kMatch[c][line]));
    }
  }
  auto cells_of = [](int segments) {
    Bits cells = 0;
    for (int seg = 0; seg < 9; ++seg) {
      if ((segments >> seg) & 1) cells |= Bits{7} << (9 * (seg / 3) + 3 * (seg % 3));
    }
    return cells;
  };
  for (int m = 0; m < 512; ++m) {
    for (int j = 0; j < 3; ++j) {
      if ((m >> (3 * j)) & 7) {
        t.row_segments[m] = static_cast<std::uint8_t>(t.row_segments[m] | 1 << j);
      }
    }
    for (const std::uint16_t used : t.used) {
      if ((m & used) == used) t.allowed[m] = static_cast<std::uint16_t>(t.allowed[m] | used);
    }
    int alone = 0;
    for (int seg = 0; seg < 9; ++seg) {
      const int line = 7 << (3 * (seg / 3));
      const int box = 0x49 << (seg % 3);
      if (((m >> seg) & 1) && ((m & line) == 1 << seg || (m & box) == 1 << seg)) {
        alone |= 1 << seg;
      }
    }
    t.band_cells[m] = cells_of(m);
    t.alone_cells[m] = cells_of(alone);
  }
  for (int k = 0; k < 8; ++k) {
    for (int b = 0; b < 3; ++b) {
      if ((k >> b) & 1) t.spread[k] = static_cast<std::uint16_t>(t.spread[k] | 1 << (3 * b));
    }
  }
  return t;
}

inline constexpr Tables kTables = MakeTables();

// The segments of a band's cells `m` (bit 3 * row + box).
inline int RowSegments(Bits m) {
  return kTables.row_segments[m & kRowBits] | kTables.row_segments[(m >> 9) & kRowBits] << 3 |
         kTables.row_segments[m >> 18] << 6;
}

// The cells of `m` that are alone in their segment.
constexpr Bits LoneCells(Bits m) {
  constexpr Bits kFirst = 0x1249249;  // the first cell of every segment
  const Bits t0 = m & kFirst;
  const Bits t1 = (m >> 1) & kFirst;
  const Bits t2 = (m >> 2) & kFirst;
  return m & (((t0 ^ t1 ^ t2) & ~(t0 & t1 & t2)) * 7);
}

// Each cell of a band: its peers in the band (its row, box and column, the
// cell left out) and its column.
struct CellTables {
  std::array<Bits, 27> peers{};
  std::array<Bits, 27> column{};
};

constexpr CellTables MakeCellTables() {
  CellTables t;
  for (int bit = 0; bit < 27; ++bit) {
    const int column = bit % 9;
    t.column[bit] = ColumnMask(column);
    t.peers[bit] =
        (RowMask(bit / 9) | BoxMask(column / 3) | ColumnMask(column)) & ~(Bits{1} << bit);
  }
  return t;
}

inline constexpr CellTables kCells = MakeCellTables();

// Takes `cells` from the nine digits of a band; returns the digits that
// held any of them (bit d). SSE2 belongs to every x86-64 processor; other
// machines take the plain loop.
inline unsigned ClearFromDigits(std::array<Bits, 9>& digits, Bits cells) {
  unsigned changed = 0;
#if defined(__SSE2__)
  const __m128i take = _mm_set1_epi32(static_cast<int>(cells));
  for (int half = 0; half < 2; ++half) {
    auto* at = reinterpret_cast<__m128i*>(digits.data() + 4 * half);
    const __m128i before = _mm_loadu_si128(at);
    const __m128i kept = _mm_cmpeq_epi32(_mm_and_si128(before, take), _mm_setzero_si128());
    _mm_storeu_si128(at, _mm_andnot_si128(take, before));
    changed |= (~static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(kept))) & 0xF)
               << (4 * half);
  }
#else
  for (int e = 0; e < 8; ++e) {
    changed |= ((digits[e] & cells) != 0 ? 1U : 0U) << e;
    digits[e] &= ~cells;
  }
#endif
  changed |= ((digits[8] & cells) != 0 ? 1U : 0U) << 8;
  digits[8] &= ~cells;
  return changed;
}

// One value per chute: the three bands, the three stacks and two spare
// lanes that hold kAllSegments. The compiler maps it onto the machine's
// vector registers, or onto plain ones.
using ChuteLanes = std::uint16_t __attribute__((vector_size(16)));
inline constexpr int kChutes = 6;
inline constexpr std::uint16_t kAllSegments = 0x1FF;

// Of segment sets: the segments sharing a line with one of `x`, and those
// sharing a box.
inline ChuteLanes LineMates(ChuteLanes x) {
  return ((x >> 1) & 0xDB) | ((x << 1) & 0x1B6) | ((x >> 2) & 0x49) | ((x << 2) & 0x124);
}
inline ChuteLanes BoxMates(ChuteLanes x) {
  return ((x >> 3) | (x << 3) | (x >> 6) | (x << 6)) & kAllSegments;
}
// Whether any lane of `x` is not zero.
inline bool AnyLane(ChuteLanes x) {
  std::array<std::uint64_t, 2> halves;
  __builtin_memcpy(halves.data(), &x, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// The state of the search: small enough to copy at every guess.
struct State {
  std::array<std::array<Bits, 9>, 3> pos;  // band, digit: where it can go (decided cells too)
  std::array<Bits, 3> open;                // cells not yet decided
  // For each digit, the segments some configuration uses in each chute
  // (lanes 0-2: bands, 3-5: stacks), as the rules last found them: up to
  // date whenever the propagation has nothing left to do.
  std::array<ChuteLanes, 9> segments;
};

}  // namespace korvani::nine

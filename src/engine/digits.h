// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace korvani {

// The largest grid: 16x16 with 4x4 boxes.
inline constexpr int kMaxBoxSize = 4;
inline constexpr int kMaxGridSize = 16;
inline constexpr int kMaxCellCount = kMaxGridSize * kMaxGridSize;
inline constexpr std::string_view kAllDigits = "123456789ABCDEFG";

// A set of candidate digits: bit d-1 stands for digit number d (the digit's
// 1-based place in DigitSet). Because candidate texts always keep DigitSet
// order without repeats, a mask and its text carry the same information.
using DigitMask = std::uint32_t;

// Tests on the size of a candidate set that avoid a population count: the
// solver asks them in its inner loops, and x86-64's baseline has no popcnt.
constexpr bool HasSeveral(DigitMask m) { return (m & (m - 1)) != 0; }
constexpr bool IsSingle(DigitMask m) { return m != 0 && !HasSeveral(m); }
constexpr bool IsPair(DigitMask m) { return HasSeveral(m) && IsSingle(m & (m - 1)); }
// The lowest digit of `m` as a mask (0 when `m` is empty).
constexpr DigitMask LowestDigit(DigitMask m) { return m & (~m + 1); }

// The mask of digit number `digit` (1..16; not checked).
constexpr DigitMask DigitBit(int digit) { return DigitMask{1} << (digit - 1); }

// The 0-based index of the lowest digit of `m` (32 when `m` is empty).
constexpr int LowestIndex(DigitMask m) { return std::countr_zero(m); }
// The character of the lowest digit of `m`; `m` must not be empty.
constexpr char DigitCharOf(DigitMask m) {
  return kAllDigits[static_cast<std::size_t>(std::countr_zero(m))];
}

}  // namespace korvani

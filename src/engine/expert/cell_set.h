// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <bit>
#include <cstdint>

namespace korvani::expert {

// The number of bits set. Without the processor's own instruction (the
// build does not assume it), std::popcount calls a library routine; these
// few operations are several times faster, and the rules count millions of
// sets per rating.
constexpr int BitCount(std::uint64_t x) {
#if defined(__POPCNT__)
  return std::popcount(x);
#else
  x = x - ((x >> 1) & 0x5555555555555555ull);
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((x * 0x0101010101010101ull) >> 56);
#endif
}

// A set of cells of a 9x9 grid, cell indices 0..80 (row-major). Two words
// hold the 81 bits, so unions and intersections of units, peers and digit
// positions are a handful of instructions: the patterns and chains ask
// them millions of times per rating.
class CellSet {
 public:
  constexpr CellSet() = default;
  constexpr CellSet(std::uint64_t low, std::uint64_t high) : low_(low), high_(high & kHighMask) {}

  // The set holding `cell` (0..80; not checked) alone.
  static constexpr CellSet Of(int cell) {
    return cell < 64 ? CellSet(std::uint64_t{1} << cell, 0)
                     : CellSet(0, std::uint64_t{1} << (cell - 64));
  }
  static constexpr CellSet All() { return CellSet(~std::uint64_t{0}, kHighMask); }

  constexpr bool Has(int cell) const {
    return cell < 64 ? ((low_ >> cell) & 1) != 0 : ((high_ >> (cell - 64)) & 1) != 0;
  }
  constexpr void Add(int cell) { *this |= Of(cell); }
  constexpr void Remove(int cell) { *this = AndNot(Of(cell)); }
  constexpr bool Empty() const { return (low_ | high_) == 0; }
  constexpr bool Any() const { return !Empty(); }
  constexpr int Count() const { return BitCount(low_) + BitCount(high_); }
  // The lowest cell of the set; 81 when it is empty.
  constexpr int First() const {
    return low_ != 0 ? std::countr_zero(low_) : high_ != 0 ? 64 + std::countr_zero(high_) : 81;
  }
  // True when the set holds more than one cell.
  constexpr bool HasSeveral() const {
    return (low_ & (low_ - 1)) != 0 || (high_ & (high_ - 1)) != 0 || (low_ != 0 && high_ != 0);
  }
  constexpr CellSet AndNot(CellSet other) const {
    return CellSet(low_ & ~other.low_, high_ & ~other.high_);
  }
  constexpr bool Intersects(CellSet other) const {
    return ((low_ & other.low_) | (high_ & other.high_)) != 0;
  }
  constexpr bool Contains(CellSet other) const { return other.AndNot(*this).Empty(); }

  constexpr CellSet& operator|=(CellSet other) {
    low_ |= other.low_;
    high_ |= other.high_;
    return *this;
  }
  constexpr CellSet& operator&=(CellSet other) {
    low_ &= other.low_;
    high_ &= other.high_;
    return *this;
  }
  friend constexpr CellSet operator|(CellSet a, CellSet b) { return a |= b; }
  friend constexpr CellSet operator&(CellSet a, CellSet b) { return a &= b; }
  friend constexpr bool operator==(CellSet a, CellSet b) = default;

  // Visits the cells in ascending order.
  class Iterator {
   public:
    constexpr Iterator(std::uint64_t low, std::uint64_t high) : low_(low), high_(high) {}
    constexpr int operator*() const {
      return low_ != 0 ? std::countr_zero(low_) : 64 + std::countr_zero(high_);
    }
    constexpr Iterator& operator++() {
      if (low_ != 0) {
        low_ &= low_ - 1;
      } else {
        high_ &= high_ - 1;
      }
      return *this;
    }
    constexpr bool operator!=(const Iterator& other) const {
      return low_ != other.low_ || high_ != other.high_;
    }

   private:
    std::uint64_t low_;
    std::uint64_t high_;
  };
  constexpr Iterator begin() const { return Iterator(low_, high_); }
  constexpr Iterator end() const { return Iterator(0, 0); }

 private:
  static constexpr std::uint64_t kHighMask = (std::uint64_t{1} << 17) - 1;
  std::uint64_t low_ = 0;
  std::uint64_t high_ = 0;
};

// A set of digits 1..9: bit d-1 stands for digit d.
using Digits = std::uint16_t;

inline constexpr Digits kAllNine = 0x1FF;

constexpr Digits DigitBit(int digit) { return static_cast<Digits>(1u << (digit - 1)); }
constexpr int DigitCount(Digits digits) { return BitCount(digits); }
// The lowest digit of a non-empty set.
constexpr int FirstDigit(Digits digits) {
  return std::countr_zero(static_cast<unsigned>(digits)) + 1;
}

}  // namespace korvani::expert

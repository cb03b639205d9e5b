// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <optional>

namespace korvani {

// The pencil marks of one cell: bit d-1 stands for the digit whose 1-based
// number in DigitSet is d, so 16 bits cover a 16x16 grid. Marks are notes:
// they never reach the board, a GridString or a grid file.
using MarkMask = std::uint32_t;

// The bit of digit number `digit` (1..16); 0 for anything out of range.
constexpr MarkMask MarkBit(int digit) {
  return digit >= 1 && digit <= 16 ? MarkMask{1} << (digit - 1) : MarkMask{0};
}

// The designed text colour of a cell. It tells the player where a digit
// came from: orange for givens and for every cell after a clear, black for
// a cell emptied of a character that is no digit (so what is typed there
// next shows black), blue for the digits the solver filled in.
enum class Ink : std::uint8_t { kGiven, kPlain, kSolved };

// The designed colour of `ink` as 0xRRGGBB.
constexpr std::uint32_t InkRgb(Ink ink) {
  switch (ink) {
    case Ink::kGiven:
      return 0xFF8000;
    case Ink::kPlain:
      return 0x000000;
    case Ink::kSolved:
      return 0x1E64C8;
  }
  return 0;
}

// The ink whose designed colour is `rgb`; nullopt for any other colour.
constexpr std::optional<Ink> InkOfRgb(std::uint32_t rgb) {
  for (Ink ink : {Ink::kGiven, Ink::kPlain, Ink::kSolved}) {
    if (InkRgb(ink) == rgb) return ink;
  }
  return std::nullopt;
}

// What one cell shows: a digit of DigitSet or '0' for none, its ink and
// its pencil marks.
struct CellState {
  char digit = '0';
  Ink ink = Ink::kGiven;
  MarkMask marks = 0;

  bool Empty() const { return digit == '0'; }
  friend bool operator==(const CellState&, const CellState&) = default;
};

}  // namespace korvani

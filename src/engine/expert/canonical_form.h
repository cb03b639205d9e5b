// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// One representative of each class of equivalent puzzles. Relabelling the
// digits, swapping rows within a band, bands, columns within a stack,
// stacks, and transposing the grid turn a puzzle into an equivalent one;
// every puzzle of a class has the same canonical form, so whatever is
// worked out on the form (a rating) depends on the class alone.
namespace korvani::expert {

struct CanonicalForm {
  // The canonical puzzle, an 81-character GridString ("0" empty).
  std::string grid;
  // Where each cell of the canonical grid lies in the original (0-based),
  // and which original digit each canonical digit (1..9) stands for.
  std::array<std::int8_t, 81> original_cell{};
  std::array<std::int8_t, 10> original_digit{};
};

// The canonical form of `puzzle` (an 81-character GridString, "0" or "."
// empty) with the single solution `solution` (81 digits): of the
// transformations that bring the solution to its least form (read as an
// 81-digit number, rows top to bottom, digits relabelled in order of first
// appearance), the one that brings the puzzle to its least form.
CanonicalForm Canonicalize(std::string_view puzzle, std::string_view solution);

}  // namespace korvani::expert
